#pragma once

#include <kerv/core/tmpl/Expressions.hpp>
#include <string>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/Ident.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

// a->b->c : predicate, in a transitions section: the modes passed through,
// in order, and the condition. Held by value; it has no position. Equal when
// the hashes, the names in order and the predicates are.
class VELTRIX_CORE_API Transition
    : public detail::ValueNode<Transition, detail::Field<"modes", kerv::core::tmpl::Expressions<Ident>>,
                               detail::Field<"predicate", Expr>> {
 public:
  // Any list is taken; the parser gives at least two names.
  Transition(kerv::core::tmpl::Expressions<Ident> const& modes, Expr const& predicate);

  kerv::core::tmpl::Expressions<Ident> const& modes() const;
  Expr const& predicate() const;
  // `indent` blanks, the names joined by "->", " : " and the predicate;
  // `step` is not used. A transition without names has no text: printing
  // one raises std::logic_error.
  std::u16string string(unsigned long indent, unsigned long step) const;
};

VELTRIX_AST_RELATIONS(Transition, equal, hash);

}  // namespace veltrix::compiler::core
