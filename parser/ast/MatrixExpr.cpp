#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/MatrixExpr.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>

namespace veltrix::compiler::core {

MatrixExpr::MatrixExpr(std::vector<std::vector<Expr>> const& rows, qdf::Range const& range)
    : RecordNode(std::in_place, rows, range) {}
VELTRIX_AST_DEFINE_RECORD_NODE(MatrixExpr);

std::vector<std::vector<Expr>> const& MatrixExpr::rows() const { return std::get<0>(fields()); }
qdf::Range MatrixExpr::range() const { return std::get<1>(fields()).value(); }

}  // namespace veltrix::compiler::core
