#include <cassert>
#include <map>
#include <stdexcept>
#include <string>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/OpExpr.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/OperatorRow.hpp>

namespace veltrix::compiler::core {

namespace {

// The printer reads operands by position, so an operator with the wrong
// number of them would be read out of bounds later: refuse it here. A type
// without an operator has no arity to check.
std::vector<Expr> checkedOperands(OpExprType type, std::vector<Expr> operands) {
  auto const index = detail::operator_row(type);
  if (index < op_expr_type_count && operands.size() != static_cast<std::size_t>(op_expr_type_arity[index]))
    throw std::logic_error("Internal error: operator type " + std::to_string(index) + " takes " +
                           std::to_string(op_expr_type_arity[index]) + " operands, not " +
                           std::to_string(operands.size()) + ".");
  return operands;
}

}  // namespace

OpExpr::OpExpr(OpExprType type, std::vector<Expr> operands, qdf::Range const& range)
    : RecordNode(std::in_place, type, checkedOperands(type, std::move(operands)), range) {}
OpExpr::OpExpr(OpExprType type, Expr const& a, qdf::Range const& range) : OpExpr(type, std::vector<Expr>{a}, range) {}
OpExpr::OpExpr(OpExprType type, Expr const& a, Expr const& b, qdf::Range const& range)
    : OpExpr(type, std::vector<Expr>{a, b}, range) {}
OpExpr::OpExpr(OpExprType type, Expr const& a, Expr const& b, Expr const& c, qdf::Range const& range)
    : OpExpr(type, std::vector<Expr>{a, b, c}, range) {}
VELTRIX_AST_DEFINE_RECORD_NODE(OpExpr);
VELTRIX_AST_DEFINE_LOCATED(OpExpr);
VELTRIX_AST_DEFINE_FAMILY(OpExpr);

OpExprType OpExpr::opType() const { return field<"opType">(); }
unsigned long OpExpr::numOfOperands() const { return field<"operands">().size(); }
Expr const& OpExpr::operandAt(unsigned long i) const {
  assert(i < numOfOperands());
  return field<"operands">()[i];
}
unsigned long OpExpr::precedence() const { return op_expr_type_precedence[detail::checked_operator_row(opType())]; }
int OpExpr::arity() const { return op_expr_type_arity[detail::checked_operator_row(opType())]; }

std::u16string OpExpr::typeString(OpExprType type) { return op_expr_type_strings[detail::checked_operator_row(type)]; }

OpExprType OpExpr::operatorType(NonTerminal::Value code) {
  // Built on the first call, whichever thread makes it, and only read after.
  static std::map<NonTerminal::Value, OpExprType> const types = [] {
    std::map<NonTerminal::Value, OpExprType> map;
    for (std::size_t i = 0; i < operator_type_pair_count; ++i)
      map[operator_type_pairs.codes[i]] = operator_type_pairs.types[i];
    return map;
  }();
  auto const found = types.find(code);
  return found == types.end() ? OpExprType::NONE : found->second;
}

}  // namespace veltrix::compiler::core
