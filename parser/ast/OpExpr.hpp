#pragma once

#include <qdf/Location.hpp>
#include <qdf/Range.hpp>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>
#include <veltrix/compiler/core/parser/ast/OpExprType.hpp>

namespace veltrix::compiler::core {

class Expr;

// A prefix, postfix, binary or ternary operator, or der(x).
class VELTRIX_CORE_API OpExpr : public detail::RecordNode<OpExpr,
                                                          OpExprType,                         // opType
                                                          std::vector<Expr>,                  // operands, in order
                                                          detail::IgnoreValue<qdf::Range>> {  // range
 public:
  // The operands in source order (for COLON3 start, step, end). An operator
  // that is none of OpExprType, or takes another number of operands, raises
  // std::logic_error: the printer reads operands by position.
  OpExpr(OpExprType type, Expr const& a, qdf::Range const& range);
  OpExpr(OpExprType type, Expr const& a, Expr const& b, qdf::Range const& range);
  OpExpr(OpExprType type, Expr const& a, Expr const& b, Expr const& c, qdf::Range const& range);
  VELTRIX_AST_RECORD_NODE(OpExpr);

  OpExprType opType() const;
  unsigned long numOfOperands() const;
  // `i` below numOfOperands().
  Expr const& operandAt(unsigned long i) const;
  unsigned long precedence() const;
  int arity() const;
  qdf::Range range() const;
  // The begin of the range.
  qdf::Location location() const;

 private:
  OpExpr(OpExprType type, std::vector<Expr> operands, qdf::Range const& range);
};

}  // namespace veltrix::compiler::core
