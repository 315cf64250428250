/*
 * Builds the sample values that the value tests share and compares two of them by data and unit.
 */
#pragma once

#include <kerv/core/Array.hpp>
#include <quant2/core/ExprText.hpp>
#include <string>
#include <vald2/core/Value.hpp>
#include <vector>

namespace vald2_test {

// A value of the given shape whose elements, in storage order, repeat
// `elements`.
template <class T>
vald2::core::Value make_value(kerv::core::ArraySize const& size, std::vector<T> const& elements,
                              char const* unit = "1") {
  kerv::core::Array<T> array(size);
  // Elements wrap around: {-3, 4} fills four places as -3, 4, -3, 4. The list must not be empty
  // unless the shape has no elements, as the remainder would divide by zero.
  for (unsigned long i = 0; i < size.numElements(); ++i) array.x()[i] = elements[i % elements.size()];
  return vald2::core::Value(vald2::core::ValueData(std::move(array)),
                            quant2::core::Expr(quant2::core::ContextGetter(), quant2::core::parse_factors(unit)));
}

inline bool same_value(vald2::core::Value const& a, vald2::core::Value const& b) {
  return a.data() == b.data() && a.unit() == b.unit();
}

}  // namespace vald2_test
