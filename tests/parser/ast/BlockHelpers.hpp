#pragma once

#include <veltrix/compiler/core/parser/ast/EqnItem.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>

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

}  // namespace ast_test
