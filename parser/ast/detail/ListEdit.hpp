#pragma once

#include <cstddef>
#include <kerv/core/tmpl/Expressions.hpp>

namespace veltrix::compiler::core::detail {

// A new list holding the entries of `list` in order with `entry` in place of
// the one at `index`; an index at or beyond the end gives an equal copy.
// `list` itself is not changed.
template <class T>
kerv::core::tmpl::Expressions<T> replace_element(kerv::core::tmpl::Expressions<T> const& list, std::size_t index,
                                                 T const& entry) {
  kerv::core::tmpl::Expressions<T> result;
  for (std::size_t i = 0; i < list.size(); ++i) result.push_back(i == index ? entry : list[i]);
  return result;
}

}  // namespace veltrix::compiler::core::detail
