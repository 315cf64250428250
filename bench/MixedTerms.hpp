#pragma once

#include <string>
#include <veltrix/compiler/core/parser/ast/EqnItem.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>

// The terms the printing benchmarks are made of.

namespace veltrix::compiler::core::bench {

inline Expr name(std::string const& text) { return Variable(qdf::NbId(text), qdf::Range()); }
inline Expr number(std::string const& text) {
  return NumberLiteral(qdf::detail::NumberStringCheck::make(text), qdf::Range());
}
inline Expr op(OpExprType type, Expr const& a, Expr const& b) { return OpExpr(type, a, b, qdf::Range()); }

// One term of every common shape: names, calls, powers, derivatives,
// units, matrices, an if-expression and a prefix operator.
inline Expr term(int i) {
  std::string const n = std::to_string(i);
  Expr const call = make_variable(qdf::NbIdPath(qdf::NbId("f")), {name("y" + n), number("3.5e-2")}, qdf::Range());
  Expr const power = op(OpExprType::POWER, OpExpr(OpExprType::DER, name("x" + n), qdf::Range()), number("2"));
  Expr const unit = UnitExpr(name("z"), UnitLiteral(quant2::core::ExprString("m/s"), qdf::Range()), qdf::Range());
  Expr const matrix =
      MatrixExpr({{number("1"), name("a")}, {OpExpr(OpExprType::UNARY_MINUS, name("b"), qdf::Range())}}, qdf::Range());
  Expr const choice =
      IfExpr(op(OpExprType::GT, name("t"), number(n)), {EqnItem(number("1"))}, {EqnItem(matrix)}, {}, qdf::Range());
  return op(OpExprType::SUB, op(OpExprType::MUL, name("c" + n), power),
            op(OpExprType::DIV, call, op(OpExprType::ADD, unit, choice)));
}

}  // namespace veltrix::compiler::core::bench
