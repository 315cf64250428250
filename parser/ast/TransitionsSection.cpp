#include <veltrix/compiler/core/parser/ast/TransitionsSection.hpp>
#include <veltrix/compiler/core/parser/ast/detail/BlockText.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>

namespace veltrix::compiler::core {

TransitionsSection::TransitionsSection(std::vector<Transition> const& transitions)
    : ValueNode(std::in_place, transitions) {}
VELTRIX_AST_DEFINE_RELATIONS(TransitionsSection, equal, hash);

std::vector<Transition> const& TransitionsSection::transitions() const { return field<"transitions">(); }

void detail::append(std::u16string& out, TransitionsSection const& section, unsigned long indent, unsigned long step) {
  append_list_block(out, u"transitions\n", section.transitions(), u";\n", indent, step);
}

std::u16string TransitionsSection::string(unsigned long indent, unsigned long step) const {
  return detail::printed(*this, indent, step);
}

}  // namespace veltrix::compiler::core
