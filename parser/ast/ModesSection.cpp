#include <veltrix/compiler/core/parser/ast/ModesSection.hpp>
#include <veltrix/compiler/core/parser/ast/detail/BlockText.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>

namespace veltrix::compiler::core {

ModesSection::ModesSection(std::vector<Mode> const& modes) : ValueNode(std::in_place, modes) {}
VELTRIX_AST_DEFINE_RELATIONS(ModesSection, equal, hash);

std::vector<Mode> const& ModesSection::modes() const { return field<"modes">(); }

void detail::append(std::u16string& out, ModesSection const& section, unsigned long indent, unsigned long step) {
  append_list_block(out, u"modes\n", section.modes(), u"\n", indent, step);
}

std::u16string ModesSection::string(unsigned long indent, unsigned long step) const {
  return detail::printed(*this, indent, step);
}

}  // namespace veltrix::compiler::core
