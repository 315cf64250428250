#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/ValueExpr.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>

namespace veltrix::compiler::core {

ValueExpr::ValueExpr(Expr const& expr, UnitLiteral const& unit, qdf::Range const& range)
    : RecordNode(std::in_place, ExprHandle(expr), unit, boost::none, range) {}
ValueExpr::ValueExpr(Expr const& expr, UnitLiteral const& unit, CharacterVectorLiteral const& cvLiteral,
                     qdf::Range const& range)
    : RecordNode(std::in_place, ExprHandle(expr), unit, cvLiteral, range) {}
VELTRIX_AST_DEFINE_RECORD_NODE(ValueExpr);

Expr const& ValueExpr::expr() const { return std::get<0>(fields()).get(); }
UnitLiteral const& ValueExpr::unit() const { return std::get<1>(fields()); }
boost::optional<CharacterVectorLiteral> const& ValueExpr::cvLiteral() const { return std::get<2>(fields()); }
qdf::Range ValueExpr::range() const { return std::get<3>(fields()).value(); }

}  // namespace veltrix::compiler::core
