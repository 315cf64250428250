/*
 * Supplies the expression union's construction and assignment, and answers position and precedence
 * queries by visiting the held kind. Location and line both derive from the range.
 */
#include <type_traits>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>

namespace veltrix::compiler::core {

Expr::Expr() : TaggedUnion(Time()) {}
Expr::Expr(Expr const& other) = default;
Expr::Expr(Expr&& other) noexcept = default;
Expr& Expr::operator=(Expr other) noexcept {
  TaggedUnion::operator=(std::move(other));
  return *this;
}
Expr::~Expr() = default;
VELTRIX_AST_DEFINE_FAMILY(Expr);
VELTRIX_AST_DEFINE_FAMILY(ExprHandle);

qdf::Range expr_range(Expr const& expr) {
  return expr.visit([](auto const& kind) -> qdf::Range {
    // This kind wraps another expression and takes its range from there; the other kinds carry
    // their own.
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(kind)>, ModechartEqnExpr>)
      return kind.expr().range();
    else
      return kind.range();
  });
}

qdf::Location expr_location(Expr const& expr) { return expr_range(expr).begin(); }

unsigned long expr_line(Expr const& expr) { return expr_location(expr).lineColumn().line(); }

unsigned long expr_precedence(Expr const& expr) {
  return expr.visit([](auto const& kind) -> unsigned long {
    // The operator decides its own level; the constant 0 covers the kinds that have none, such as
    // a literal or a variable.
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(kind)>, OpExpr>)
      return kind.precedence();
    else
      return 0;
  });
}

}  // namespace veltrix::compiler::core
