/*
 * Converts a Constant to another element type, element by element, keeping its size. convert picks
 * the target type, convert_to visits the source's element type, and convert_element applies the
 * rule for that pair, clamping values an integer target cannot hold.
 */
#include <cmath>
#include <kerv/core/Convert.hpp>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace kerv::core {

namespace {

template <class To, class From>
To convert_element(From value) {
  using Limits = std::numeric_limits<To>;
  if constexpr (std::is_same_v<To, From> || std::is_same_v<To, double> || std::is_same_v<From, bool>) {
    return static_cast<To>(value);
  } else if constexpr (std::is_same_v<To, bool>) {
    // NaN compares unequal to 0, so it needs its own test to become false.
    return value != 0 && !std::isnan(static_cast<double>(value));
  } else if constexpr (std::is_same_v<From, double>) {
    if (std::isnan(value)) return 0;
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    double const rounded = std::round(value);
    // 2^digits is the first double above the largest value of To.
    if (rounded >= std::ldexp(1.0, Limits::digits)) return Limits::max();
    // The range checks must precede the cast, which is undefined for a double outside the target's
    // range. For unsigned long, -3.0 gives 0.
    if (rounded < static_cast<double>(Limits::lowest())) return Limits::lowest();
    return static_cast<To>(rounded);
  } else {
    // These compare by mathematical value; a plain comparison would turn int -1 into a huge
    // unsigned long instead of clamping it to 0. They do not accept bool, which the branches above
    // handle.
    if (std::cmp_greater(value, Limits::max())) return Limits::max();
    if (std::cmp_less(value, Limits::lowest())) return Limits::lowest();
    return static_cast<To>(value);
  }
}

template <class To>
Constant convert_to(Constant const& value) {
  return std::visit(
      [](auto const& from) {
        Array<To> to(from.size());
        unsigned long const count = from.size().numElements();
        for (unsigned long i = 0; i < count; ++i) to.x()[i] = convert_element<To>(from.x()[i]);
        return Constant(std::move(to));
      },
      value);
}

}  // namespace

Constant convert(Constant const& value, type::Id to) {
  switch (to) {
    case type::Bool:
      return convert_to<bool>(value);
    case type::Int32:
      return convert_to<int>(value);
    case type::UInt64:
      return convert_to<unsigned long>(value);
    case type::Double:
      return convert_to<double>(value);
  }
  throw std::invalid_argument("kerv::core::convert: no such element type");
}

}  // namespace kerv::core
