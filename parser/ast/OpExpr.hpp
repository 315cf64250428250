#pragma once

#include <qdf/Location.hpp>
#include <qdf/Range.hpp>
#include <string>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>
#include <veltrix/compiler/core/parser/ast/OpExprType.hpp>
#include <veltrix/compiler/core/parser/parse/NonTerminal.hpp>

namespace veltrix::compiler::core {

class Expr;

// A prefix, postfix, binary or ternary operator, or der(x).
class VELTRIX_CORE_API OpExpr : public detail::RecordNode<OpExpr,
                                                          OpExprType,                         // opType
                                                          std::vector<Expr>,                  // operands, in order
                                                          detail::IgnoreValue<qdf::Range>> {  // range
 public:
  // The operands in source order (for COLON3 start, step, end). Nothing is
  // checked: the node holds what it is given, and the builders give as many
  // operands as the operator's arity, which the printer relies on.
  OpExpr(OpExprType type, Expr const& a, qdf::Range const& range);
  OpExpr(OpExprType type, Expr const& a, Expr const& b, qdf::Range const& range);
  OpExpr(OpExprType type, Expr const& a, Expr const& b, Expr const& c, qdf::Range const& range);
  VELTRIX_AST_RECORD_NODE(OpExpr);

  OpExprType opType() const;
  unsigned long numOfOperands() const;
  // `i` below numOfOperands().
  Expr const& operandAt(unsigned long i) const;
  // These two and typeString answer for the operators DER to OROR only.
  unsigned long precedence() const;
  int arity() const;
  qdf::Range range() const;
  // The begin of the range.
  qdf::Location location() const;

  // The operator's source text; unary and binary minus share "-", and so on.
  static std::u16string typeString(OpExprType type);
  // The operator that the parse-tree node `code` stands for; NONE for a node
  // that is no operator.
  static OpExprType operatorType(NonTerminal::Value code);

 private:
  OpExpr(OpExprType type, std::vector<Expr> operands, qdf::Range const& range);
};

}  // namespace veltrix::compiler::core
