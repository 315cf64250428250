/*
 * Narrows the other entity to the kind being compared and hands it to that kind's
 * localIsEquivalent; the explicit instantiations generate this code for the three kinds.
 */
#include <veltrix/compiler/core/parser/ast/Directory.hpp>
#include <veltrix/compiler/core/parser/ast/ModelFile.hpp>
#include <veltrix/compiler/core/parser/ast/PackageEntityShim.hpp>
#include <veltrix/compiler/core/parser/ast/VLXFunctionFile.hpp>

namespace veltrix::compiler::core {

template <class Entity>
bool PackageEntityShim<Entity>::isEquivalent(PackageEntity const& other) const {
  // The pointer form of the cast gives null for another kind, where the reference form would
  // throw.
  auto const same_kind = dynamic_cast<Entity const*>(&other);
  return same_kind != nullptr && localIsEquivalent(*same_kind);
}

template class PackageEntityShim<Directory>;
template class PackageEntityShim<ModelFile>;
template class PackageEntityShim<VLXFunctionFile>;

}  // namespace veltrix::compiler::core
