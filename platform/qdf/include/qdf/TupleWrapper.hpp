#pragma once

#pragma GCC visibility push(default)

#include <tuple>
#include <type_traits>

namespace qdf {

// The base templates through which a node class states its fields once, as
// one tuple, and receives its relational operators. The three-way
// comparison is the family function compare(a, b) (0 equal, 1 less,
// 2 greater, 3 unordered) that the node's own namespace provides; it is
// found by argument-dependent lookup.

namespace detail {

// <, >, <= and >= from compare(a, b). An unordered pair (3) answers false to
// all four.
template <class T>
struct OrderingOperators {
  friend bool operator<(T const& a, T const& b) { return compare(a, b) == 1; }
  friend bool operator>(T const& a, T const& b) { return compare(a, b) == 2; }
  friend bool operator<=(T const& a, T const& b) {
    auto const c = compare(a, b);
    return c == 0 || c == 1;
  }
  friend bool operator>=(T const& a, T const& b) {
    auto const c = compare(a, b);
    return c == 0 || c == 2;
  }
};

}  // namespace detail

// Equality policy: T declares its own operator== (found by argument-dependent
// lookup); != follows from it.
struct NativeEquality {};

template <class T, class Equality>
struct Relatable;

template <class T>
struct Relatable<T, NativeEquality> : detail::OrderingOperators<T> {};

// The field tuple of a node class. `Holder` is T* for a node that points to
// a shared record of the fields, T for one that holds them by value.
template <class Holder, class... Fields>
struct TupleWrapper : Relatable<std::remove_pointer_t<Holder>, NativeEquality> {
  using Tuple = std::tuple<Fields...>;
  static constexpr bool holds_record = std::is_pointer_v<Holder>;
};

}  // namespace qdf

#pragma GCC visibility pop
