/*
 * Wraps an unsigned integer that is checked once, on construction, so holders need not test for 0
 * again.
 */
#pragma once

#pragma GCC visibility push(default)

#include <compare>
#include <concepts>
#include <stdexcept>

namespace qdf {

// A whole number above zero.
template <std::unsigned_integral T>
class Positive {
 public:
  // Throws std::invalid_argument for 0.
  explicit Positive(T value) : value_(value) {
    if (value == 0) throw std::invalid_argument("qdf::Positive: the value must be above 0");
  }

  T value() const noexcept { return value_; }

  friend bool operator==(Positive, Positive) = default;
  friend auto operator<=>(Positive, Positive) = default;

 private:
  // No member modifies it, and assignment can only copy another Positive's value.
  T value_;
};

}  // namespace qdf

#pragma GCC visibility pop
