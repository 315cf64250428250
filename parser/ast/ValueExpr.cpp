/*
 * Builds the record for a value(...) form with or without its text argument and reads the fields
 * back. Both constructors fill the same four fields in declaration order, wrapping the expression
 * in an ExprHandle.
 */
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/ValueExpr.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>

namespace veltrix::compiler::core {

// The third slot must be filled even without a text; boost::none holds it so that the range lands
// in the fourth.
ValueExpr::ValueExpr(Expr const& expr, UnitLiteral const& unit, qdf::Range const& range)
    : RecordNode(std::in_place, ExprHandle(expr), unit, boost::none, range) {}
ValueExpr::ValueExpr(Expr const& expr, UnitLiteral const& unit, CharacterVectorLiteral const& cvLiteral,
                     qdf::Range const& range)
    : RecordNode(std::in_place, ExprHandle(expr), unit, cvLiteral, range) {}
VELTRIX_AST_DEFINE_RECORD_NODE(ValueExpr);
VELTRIX_AST_DEFINE_RANGED(ValueExpr);
VELTRIX_AST_DEFINE_FAMILY(ValueExpr);

Expr const& ValueExpr::expr() const { return field<"expr">().get(); }
UnitLiteral const& ValueExpr::unit() const { return field<"unit">(); }
boost::optional<CharacterVectorLiteral> const& ValueExpr::cvLiteral() const { return field<"cvLiteral">(); }

}  // namespace veltrix::compiler::core
