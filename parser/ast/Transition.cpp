#include <stdexcept>
#include <veltrix/compiler/core/parser/ast/Transition.hpp>
#include <veltrix/compiler/core/parser/ast/detail/BlockText.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>
#include <veltrix/compiler/core/parser/ast/detail/TextAppend.hpp>

namespace veltrix::compiler::core {

Transition::Transition(kerv::core::tmpl::Expressions<Ident> const& modes, Expr const& predicate)
    : ValueNode(std::in_place, modes, predicate) {}
VELTRIX_AST_DEFINE_RELATIONS(Transition, equal, hash);

kerv::core::tmpl::Expressions<Ident> const& Transition::modes() const { return field<"modes">(); }
Expr const& Transition::predicate() const { return field<"predicate">(); }

void detail::append(std::u16string& out, Transition const& transition, unsigned long indent, unsigned long) {
  // The text starts at the first name; without one no text would read
  // back as this transition.
  if (transition.modes().empty()) throw std::logic_error("Internal error: a transition without modes has no text.");
  append_blanks(out, indent);
  append_joined(out, transition.modes(), u"->", [](std::u16string& text, Ident const& id) { append(text, id); });
  out += u" : ";
  append(out, transition.predicate(), ToStringContext());
}

std::u16string Transition::string(unsigned long indent, unsigned long step) const {
  return detail::printed(*this, indent, step);
}

}  // namespace veltrix::compiler::core
