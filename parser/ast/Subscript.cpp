#include <boost/make_shared.hpp>
#include <stdexcept>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/Subscript.hpp>

namespace veltrix::compiler::core {

Subscript::Subscript(Type type, qdf::Location const& location) : type_(type), location_(location) {
  // Every reader of an EXPR subscript reads its expression.
  if (type != COLON) throw std::logic_error("Internal error: a subscript other than a colon needs an expression.");
}

Subscript::Subscript(Expr const& expr)
    : type_(EXPR), expr_(boost::make_shared<Expr>(expr)), location_(expr_location(expr)) {}

Subscript Subscript::copy() const { return expr_ ? Subscript(*expr_) : Subscript(type_, location_); }

}  // namespace veltrix::compiler::core
