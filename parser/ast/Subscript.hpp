#pragma once

#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <qdf/Location.hpp>
#include <string>
#include <utility>
#include <veltrix/compiler/core/export.hpp>

namespace veltrix::compiler::core {

class ToStringContext;
class Expr;

// One positional subscript or argument: the colon ":" or an expression. A
// plain value; copies share the expression, which never changes in place.
class VELTRIX_CORE_API Subscript {
 public:
  enum Type : std::int32_t { COLON = 0, EXPR = 1 };

  // A subscript without expression, located at `location` (the colon
  // token). An EXPR subscript needs its expression: that type, or any other
  // than COLON, raises std::logic_error.
  Subscript(Type type, qdf::Location const& location);
  // An EXPR subscript over a heap copy of `expr`, located where it begins.
  explicit Subscript(Expr const& expr);

  Type type() const noexcept { return type_; }
  // Null for a colon.
  boost::shared_ptr<Expr> expr() const noexcept { return expr_; }
  qdf::Location location() const { return location_; }
  // ":", or the expression at indentation 0.
  std::u16string string(ToStringContext context) const;

  // A subscript that shares nothing with this one.
  Subscript copy() const;

  friend void swap(Subscript& a, Subscript& b) noexcept {
    std::swap(a.type_, b.type_);
    a.expr_.swap(b.expr_);
    std::swap(a.location_, b.location_);
  }

 private:
  Type type_;
  boost::shared_ptr<Expr> expr_;
  qdf::Location location_;
};

}  // namespace veltrix::compiler::core
