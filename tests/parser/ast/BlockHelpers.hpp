#pragma once

#include <veltrix/compiler/core/parser/ast/EqnItem.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/ImplicitReference.hpp>

#include "StructureHelpers.hpp"

namespace ast_test {

// name == value, as written in an equations block.
inline EqnItem equation(char const* name, char const* value) {
  return Expr(OpExpr(OpExprType::EQ, variable(name), number(value), qdf::Range()));
}

// assert(name > 0), without a message.
inline EqnItem assertion(char const* name) {
  return EqnAssertion(OpExpr(OpExprType::GT, variable(name), number("0"), qdf::Range()), EqnAssertion::NoMessage(),
                      boost::none, qdf::Range());
}

// component.port, as a branch end or a connection argument names it.
inline Variable member(char const* component, char const* port, qdf::Range const& range = qdf::Range()) {
  return Variable(ident(port), IdSubsPath{IdParenSubs(ident(component), boost::none)}, boost::none, range);
}

inline ImplicitReference star(qdf::Range const& range = qdf::Range()) { return ImplicitReference(range); }

// internal_object_ref__(name).
inline ObjectRef objectRef(char const* name) {
  return ObjectRef(kerv::core::tmpl::Expressions1<IdValueIndices>{IdValueIndices(ident(name), boost::none)},
                   boost::none, qdf::Range());
}

inline IdParenSubs through_variable(char const* name) { return IdParenSubs(ident(name), boost::none); }

}  // namespace ast_test
