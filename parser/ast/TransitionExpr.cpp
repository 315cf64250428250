#include <boost/make_shared.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/TransitionExpr.hpp>

namespace veltrix::compiler::core {

TransitionExpr::TransitionExpr(Expr const& expr, Expr const& preCondition)
    : ValueNode(std::in_place, boost::make_shared<Expr>(expr), boost::make_shared<Expr>(preCondition)) {}

qdf::Range TransitionExpr::range() const { return expr_range(expr()); }

}  // namespace veltrix::compiler::core
