/*
 * Pairs a name with its modechart and prints the two as an assignment. detail::append writes the
 * name's line and then calls the modechart's own append directly.
 */
#include <veltrix/compiler/core/parser/ast/ModechartDeclaration.hpp>
#include <veltrix/compiler/core/parser/ast/detail/BlockText.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>

namespace veltrix::compiler::core {

ModechartDeclaration::ModechartDeclaration(Ident const& id, Modechart const& modechart)
    : ValueNode(std::in_place, id, modechart) {}
VELTRIX_AST_DEFINE_RELATIONS(ModechartDeclaration, equal, hash);

Ident const& ModechartDeclaration::id() const { return field<"id">(); }
Modechart const& ModechartDeclaration::modechart() const { return field<"modechart">(); }

void detail::append(std::u16string& out, ModechartDeclaration const& declaration, unsigned long indent,
                    unsigned long step) {
  append_blanks(out, indent);
  append(out, declaration.id());
  // The three dots continue the statement, so the modechart on the next line still belongs to this
  // assignment.
  out += u" = ...\n";
  // With indent 2 and step 2, the name starts after 2 blanks and the modechart after 4; its
  // sections then go deeper by the same step.
  append(out, declaration.modechart(), indent + step, step);
}

std::u16string ModechartDeclaration::string(unsigned long indent, unsigned long step) const {
  return detail::printed(*this, indent, step);
}

}  // namespace veltrix::compiler::core
