/*
 * Checks conversion of constant arrays between bool, int, unsigned long and double. Each table row
 * is packed into a 1-by-n array, converted to the id of the target type, and read back as that
 * type. The cases sit at the edges: halves, values just outside the target's range, infinities,
 * NaN and integers a double cannot hold exactly. The last test checks that the shape survives.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <kerv/core/Convert.hpp>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

using kerv::core::Array;
using kerv::core::ArraySize;
using kerv::core::Constant;
namespace type = kerv::core::type;

template <class T>
Constant row(std::vector<T> const& elements) {
  Array<T> array(ArraySize{1, elements.size()});
  std::copy(elements.begin(), elements.end(), array.x());
  return array;
}

// To comes first so that a call can name it alone and let From be deduced from a typed vector.
template <class To, class From>
void expect_converted(std::vector<From> const& from, std::vector<To> const& to) {
  Constant const converted = kerv::core::convert(row(from), Array<To>::element_type);
  // std::get throws if the result holds another element type, so this also checks the type of the
  // conversion.
  auto const& array = std::get<Array<To>>(converted);
  EXPECT_EQ(array.size(), (ArraySize{1, from.size()}));
  // Reads to.size() elements, while the check above covers from.size() only. Both lists must have
  // the same length.
  EXPECT_EQ(std::vector<To>(array.x(), array.x() + to.size()), to) << testing::PrintToString(from);
}

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr int int_max = std::numeric_limits<int>::max();
constexpr int int_min = std::numeric_limits<int>::min();
constexpr unsigned long uint_max = std::numeric_limits<unsigned long>::max();

TEST(Convert, DoublesRoundHalfAwayFromZeroAndSaturate) {
  // Halves move away from zero, so -0.5 gives -1, while -0.4 gives 0. 2147483647.4 rounds to the
  // largest int itself; -2147483648.6 rounds below the smallest and is held there. NaN becomes 0.
  expect_converted<int, double>(
      {2.5, -2.5, 2.4999, -0.5, 0.5, -0.4, 1e10, -1e10, inf, -inf, nan, 2147483647.4, -2147483648.6},
      {3, -3, 2, -1, 1, 0, int_max, int_min, int_max, int_min, 0, int_max, int_min});
  // 18446744073709549568 is the largest double below 2^64.
  expect_converted<unsigned long, double>(
      {-1.0, -0.4, 0.5, 1e20, 18446744073709549568.0, 18446744073709551616.0, nan, -inf},
      {0, 0, 1, uint_max, 18446744073709549568ul, uint_max, 0, 0});
}

TEST(Convert, IntegersSaturate) {
  // 2147483648 is the first value past the largest int.
  expect_converted<int>(std::vector<unsigned long>{0, 2147483647, 2147483648, uint_max},
                        {0, int_max, int_max, int_max});
  expect_converted<unsigned long>(std::vector<int>{-5, 0, int_max}, {0, 0, 2147483647});
  expect_converted<int>(std::vector<bool>{true, false}, {1, 0});
  expect_converted<unsigned long>(std::vector<unsigned long>{uint_max}, {uint_max});
}

TEST(Convert, ToBoolAndDouble) {
  // NaN converts to false although it differs from zero, while an infinity converts to true.
  expect_converted<bool, double>({0.0, -0.0, 0.1, nan, -inf}, {false, false, true, false, true});
  expect_converted<bool>(std::vector<int>{0, -3}, {false, true});
  // 2^64 - 1 rounds up to 2^64. 9007199254740993 is 2^53 + 1, halfway between two doubles, and
  // goes to the even one, 2^53.
  expect_converted<double>(std::vector<unsigned long>{uint_max, 9007199254740993},
                           {18446744073709551616.0, 9007199254740992.0});
  expect_converted<double>(std::vector<int>{int_min}, {-2147483648.0});
  expect_converted<double>(std::vector<bool>{true}, {1.0});
}

TEST(Convert, KeepsTheShape) {
  Array<double> cube(ArraySize{2, 2, 2});
  // Index 7 is the last of the eight elements, so a conversion that lost the third dimension would
  // miss it.
  cube.x()[7] = 6.5;
  Constant const converted = kerv::core::convert(cube, type::Int32);
  auto const& ints = std::get<Array<int>>(converted);
  EXPECT_EQ(ints.size(), cube.size());
  EXPECT_EQ(ints.x()[7], 7);
  EXPECT_THROW(kerv::core::convert(cube, static_cast<type::Id>(4)), std::invalid_argument);
}

}  // namespace
