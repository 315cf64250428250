/*
 * Checks the operators that a type gets by deriving from TupleWrapper, and the constants the
 * template states. Number supplies a three-way compare, and <, >, <= and >= have to follow its
 * result, including the unordered one.
 */
#include <gtest/gtest.h>

#include <qdf/TupleWrapper.hpp>
#include <tuple>
#include <type_traits>

namespace probe {

// Ordered by its three-way compare; 7 and 8 order neither way.
struct Number : qdf::TupleWrapper<Number, int> {
  int n;
  explicit Number(int n) : n(n) {}
};

// Gives 0 for equal, 1 for less, 2 for greater and 3 for unordered: 7 and 8 add up to 15 and so
// give 3.
int compare(Number const& a, Number const& b) {
  if (a.n + b.n == 15) return 3;
  return a.n == b.n ? 0 : a.n < b.n ? 1 : 2;
}

}  // namespace probe

namespace {

using probe::Number;

TEST(TupleWrapper, OrderingOperatorsFollowTheThreeWayCompare) {
  EXPECT_TRUE(Number(1) < Number(2));
  EXPECT_FALSE(Number(2) < Number(1));
  EXPECT_TRUE(Number(2) > Number(1));
  EXPECT_TRUE(Number(1) <= Number(1));
  EXPECT_TRUE(Number(1) >= Number(1));
  // Unordered: none of the four holds.
  EXPECT_FALSE(Number(7) < Number(8));
  EXPECT_FALSE(Number(7) > Number(8));
  EXPECT_FALSE(Number(7) <= Number(8));
  EXPECT_FALSE(Number(7) >= Number(8));
}

TEST(TupleWrapper, StatesTheFieldTupleAndTheForm) {
  // Declaring the type is enough, as only a pointer to it is named.
  struct Held;
  using Record = qdf::TupleWrapper<Held*, int, char>;
  static_assert(std::is_same_v<Record::Tuple, std::tuple<int, char>>);
  static_assert(Record::holds_record);
  static_assert(!qdf::TupleWrapper<Number, int>::holds_record);
}

}  // namespace
