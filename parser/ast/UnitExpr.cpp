/*
 * Builds the record for an expression with a unit and reads its fields back by name; the Expr is
 * wrapped in an ExprHandle on the way in and unwrapped on the way out.
 */
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/UnitExpr.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>

namespace veltrix::compiler::core {

UnitExpr::UnitExpr(Expr const& expr, UnitLiteral const& unit, qdf::Range const& range)
    : RecordNode(std::in_place, ExprHandle(expr), unit, range) {}
VELTRIX_AST_DEFINE_RECORD_NODE(UnitExpr);
VELTRIX_AST_DEFINE_RANGED(UnitExpr);
VELTRIX_AST_DEFINE_FAMILY(UnitExpr);

Expr const& UnitExpr::expr() const { return field<"expr">().get(); }
UnitLiteral const& UnitExpr::unit() const { return field<"unit">(); }

}  // namespace veltrix::compiler::core
