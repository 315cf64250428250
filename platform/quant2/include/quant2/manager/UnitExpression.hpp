#pragma once

#pragma GCC visibility push(default)

#include <quant2/core/Expr.hpp>

namespace quant_manager {

// The unit manager's handle of a unit expression.
class UnitExpression {
 public:
  // The unit 1. Without a text there is no other unit to make, so false is
  // refused with std::invalid_argument.
  explicit UnitExpression(bool unitOne);

  explicit operator quant2::core::Expr() const { return expr_; }

 private:
  quant2::core::Expr expr_;
};

}  // namespace quant_manager

#pragma GCC visibility pop
