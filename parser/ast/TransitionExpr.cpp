#include <boost/make_shared.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/TransitionExpr.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ReservedName.hpp>

namespace veltrix::compiler::core {

TransitionExpr::TransitionExpr(Expr const& expr, Expr const& preCondition)
    : ValueNode(std::in_place, boost::make_shared<Expr>(expr), boost::make_shared<Expr>(preCondition)) {}

VELTRIX_AST_DEFINE_FAMILY(TransitionExpr);

qdf::Range TransitionExpr::range() const { return expr_range(expr()); }

qdf::NbId const& TransitionExpr::ctor() { return detail::reserved_name<"internal_transition_expr__">(); }

}  // namespace veltrix::compiler::core
