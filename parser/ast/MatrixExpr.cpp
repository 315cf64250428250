/*
 * Stores a matrix literal as a list of rows and gives checked access to it; element() goes through
 * row(), which goes through rows().
 */
#include <cassert>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/MatrixExpr.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>

namespace veltrix::compiler::core {

MatrixExpr::MatrixExpr(std::vector<std::vector<Expr>> const& rows, qdf::Range const& range)
    : RecordNode(std::in_place, rows, range) {}
VELTRIX_AST_DEFINE_RECORD_NODE(MatrixExpr);
VELTRIX_AST_DEFINE_LOCATED(MatrixExpr);
VELTRIX_AST_DEFINE_FAMILY(MatrixExpr);

std::vector<std::vector<Expr>> const& MatrixExpr::rows() const { return field<"rows">(); }
unsigned long MatrixExpr::numOfRows() const { return rows().size(); }
std::vector<Expr> const& MatrixExpr::row(unsigned long i) const {
  // Checked only where assert is enabled; elsewhere the caller alone keeps the index in range.
  assert(i < numOfRows());
  return rows()[i];
}
Expr const& MatrixExpr::element(unsigned long i, unsigned long j) const {
  // The bound is this row's own size, since rows may differ: in [1 2; 3], element(1, 1) fails
  // because row 1 holds one element.
  assert(j < row(i).size());
  return row(i)[j];
}

}  // namespace veltrix::compiler::core
