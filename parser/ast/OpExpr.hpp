#pragma once

#include <qdf/Range.hpp>
#include <string>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Located.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>
#include <veltrix/compiler/core/parser/ast/OpExprType.hpp>
#include <veltrix/compiler/core/parser/parse/NonTerminal.hpp>

namespace veltrix::compiler::core {

class Expr;

// A prefix, postfix, binary or ternary operator, or der(x): the operator
// and its operands in source order (for COLON3 start, step, end).
class VELTRIX_CORE_API OpExpr : public detail::RecordNode<OpExpr, detail::Field<"opType", OpExprType>,
                                                          detail::Field<"operands", std::vector<Expr>>,
                                                          detail::Field<"range", detail::IgnoreValue<qdf::Range>>>,
                                public detail::Located<OpExpr> {
 public:
  // An operator of the table takes as many operands as its arity, which
  // the printer relies on: any other count raises std::logic_error. A type
  // outside the table (NONE or any other value) takes any count; such a
  // node may be held, compared and hashed, but not printed.
  OpExpr(OpExprType type, Expr const& a, qdf::Range const& range);
  OpExpr(OpExprType type, Expr const& a, Expr const& b, qdf::Range const& range);
  OpExpr(OpExprType type, Expr const& a, Expr const& b, Expr const& c, qdf::Range const& range);
  VELTRIX_AST_RECORD_NODE(OpExpr);

  OpExprType opType() const;
  unsigned long numOfOperands() const;
  // `i` below numOfOperands().
  Expr const& operandAt(unsigned long i) const;
  // These two and typeString raise std::logic_error for a type outside the
  // table of the operators DER to OROR.
  unsigned long precedence() const;
  int arity() const;

  // The operator's source text; unary and binary minus share "-", and so on.
  static std::u16string typeString(OpExprType type);
  // The operator that the parse-tree node `code` stands for; NONE for a node
  // that is no operator.
  static OpExprType operatorType(NonTerminal::Value code);

 private:
  OpExpr(OpExprType type, std::vector<Expr> operands, qdf::Range const& range);
};

VELTRIX_AST_FAMILY(OpExpr);

}  // namespace veltrix::compiler::core
