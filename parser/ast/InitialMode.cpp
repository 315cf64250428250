/*
 * Holds a mode name with its predicate and prints the two with a colon between them.
 */
#include <veltrix/compiler/core/parser/ast/InitialMode.hpp>
#include <veltrix/compiler/core/parser/ast/detail/BlockText.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>

namespace veltrix::compiler::core {

InitialMode::InitialMode(Ident const& id, Expr const& predicate) : ValueNode(std::in_place, id, predicate) {}
VELTRIX_AST_DEFINE_RELATIONS(InitialMode, equal, hash);

Ident const& InitialMode::id() const { return field<"id">(); }
Expr const& InitialMode::predicate() const { return field<"predicate">(); }

// The step is accepted but left unnamed, since nothing here is nested deeper. Mode m with
// predicate p at indent 4 adds four blanks and then m : p, with no semicolon or line end.
void detail::append(std::u16string& out, InitialMode const& initialMode, unsigned long indent, unsigned long) {
  append_blanks(out, indent);
  append(out, initialMode.id());
  out += u" : ";
  // A fresh default context is used, so the predicate prints the same wherever the section stands.
  append(out, initialMode.predicate(), ToStringContext());
}

std::u16string InitialMode::string(unsigned long indent, unsigned long step) const {
  return detail::printed(*this, indent, step);
}

}  // namespace veltrix::compiler::core
