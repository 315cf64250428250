#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/UnitExpr.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>

namespace veltrix::compiler::core {

UnitExpr::UnitExpr(Expr const& expr, UnitLiteral const& unit, qdf::Range const& range)
    : RecordNode(std::in_place, ExprHandle(expr), unit, range) {}
VELTRIX_AST_DEFINE_RECORD_NODE(UnitExpr);

Expr const& UnitExpr::expr() const { return std::get<0>(fields()).get(); }
UnitLiteral const& UnitExpr::unit() const { return std::get<1>(fields()); }
qdf::Range UnitExpr::range() const { return std::get<2>(fields()).value(); }

}  // namespace veltrix::compiler::core
