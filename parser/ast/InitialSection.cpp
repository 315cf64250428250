/*
 * Keeps the initial modes in the order given and prints them as one indented block.
 */
#include <veltrix/compiler/core/parser/ast/InitialSection.hpp>
#include <veltrix/compiler/core/parser/ast/detail/BlockText.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>

namespace veltrix::compiler::core {

InitialSection::InitialSection(std::vector<InitialMode> const& initialModes) : ValueNode(std::in_place, initialModes) {}
VELTRIX_AST_DEFINE_RELATIONS(InitialSection, equal, hash);

std::vector<InitialMode> const& InitialSection::initialModes() const { return field<"initialModes">(); }

void detail::append(std::u16string& out, InitialSection const& section, unsigned long indent, unsigned long step) {
  // The semicolon and line break are passed in because an InitialMode writes neither itself. At
  // indent 0 and step 2, a single mode m : p gives initial, then two blanks and m : p; on its own
  // line, then end.
  append_list_block(out, u"initial\n", section.initialModes(), u";\n", indent, step);
}

std::u16string InitialSection::string(unsigned long indent, unsigned long step) const {
  return detail::printed(*this, indent, step);
}

}  // namespace veltrix::compiler::core
