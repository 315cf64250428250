/*
 * Streaming goes through the virtual string(), so this one operator serves every derived kind of
 * entity.
 */
#include <ostream>
#include <tk/i18n.hpp>
#include <veltrix/compiler/core/parser/ast/PackageEntity.hpp>

namespace veltrix::compiler::core {

PackageEntity::~PackageEntity() = default;

std::ostream& operator<<(std::ostream& out, PackageEntity const& entity) {
  return out << tk::i18n::to_string(entity.string(0, 2));
}

}  // namespace veltrix::compiler::core
