#pragma once

#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <qdf/Location.hpp>
#include <string>
#include <utility>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>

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

// Of its own rules: equality, both colons, or both expressions and equal;
// the location takes no part. The hash folds the type and the expression's
// hash, the digest writes the type and the expression. Stripping copies and
// strips the expression and drops the location.
VELTRIX_AST_FAMILY(Subscript);

// A subscript orders by type (the colon first), then by its expression;
// two subscripts whose expressions are unordered order neither way, and
// compare gives them 3.
VELTRIX_CORE_API bool operator<(Subscript const& a, Subscript const& b);

// Two subscript lists pairwise: at the first pair that differs, 1 or 2 as
// `<` orders it and 3 when it orders neither way; else the shorter first.
VELTRIX_CORE_API int compare_subscript_sequences(std::vector<Subscript>::const_iterator first1,
                                                 std::vector<Subscript>::const_iterator last1,
                                                 std::vector<Subscript>::const_iterator first2,
                                                 std::vector<Subscript>::const_iterator last2);

VELTRIX_AST_OWN_FAMILY_RULES(Subscript);

}  // namespace veltrix::compiler::core
