#pragma once

#pragma GCC visibility push(default)

namespace qdf {

// Results of the three-way comparisons of the product family.
inline constexpr int compare_equal = 0;
inline constexpr int compare_less = 1;
inline constexpr int compare_greater = 2;

// The three-way result of two values that order with `<`.
template <class T>
constexpr int three_way(T const& a, T const& b) {
  if (a < b) return compare_less;
  if (b < a) return compare_greater;
  return compare_equal;
}

}  // namespace qdf

#pragma GCC visibility pop
