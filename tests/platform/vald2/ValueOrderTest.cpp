/*
 * Checks that the comparison, equality, hash and digest of value data tell one consistent story. A
 * fixed set of samples, built through make_value, is compared pair by pair; further tests then pin
 * the exact order of doubles, the precedence of type over shape over elements, and the bytes of
 * the digest. The last test covers copies of a whole value, which share their data and unit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <qdf/Compare.hpp>
#include <string>
#include <vald2/core/ValueText.hpp>

#include "ValueSamples.hpp"

namespace {

using kerv::core::ArraySize;
using vald2::core::Value;
using vald2::core::ValueData;
using vald2_test::make_value;

using Doubles = std::vector<double>;
constexpr double inf = std::numeric_limits<double>::infinity();
double const nan = std::numeric_limits<double>::quiet_NaN();
// A NaN with extra payload bits; with negative_nan it shows that differing NaN bit patterns count
// as one value.
double const payload_nan = std::bit_cast<double>(0x7ff8000000000abcULL);
double const negative_nan = -std::numeric_limits<double>::quiet_NaN();

ValueData scalar(double x) { return make_value(ArraySize{1, 1}, Doubles{x}).data(); }

// Serves the failure messages. The data is wrapped in a value with an empty list of unit factors,
// and each UTF-16 unit is narrowed to one char, which suits ASCII text.
std::string text(ValueData const& data) {
  std::string out;
  for (char16_t c : vald2::core::to_user_string(Value(data, quant2::core::Expr(quant2::core::ContextGetter(), {}))))
    out += static_cast<char>(c);
  return out;
}

// Keeps the raw bytes in the order the sink receives them, so that tests can compare the whole
// stream and not just a hash of it.
std::string digest(ValueData const& data) {
  std::string bytes;
  qdf::DigestSink sink = [&](char const* p, unsigned long n) { bytes.append(p, n); };
  vald2::core::incorporate_data(sink, data);
  return bytes;
}

// The three NaNs are meant to be equal to each other; the remaining samples differ in type, shape
// or elements.
std::vector<ValueData> samples() {
  std::vector<ValueData> out;
  for (double x : {-inf, -1.5, -0.0, 0.0, 5e-324, 1.5, inf, nan, payload_nan, negative_nan}) out.push_back(scalar(x));
  for (int x : {std::numeric_limits<int>::min(), -1, 0, std::numeric_limits<int>::max()})
    out.push_back(make_value(ArraySize{1, 1}, std::vector<int>{x}).data());
  // 2^53 and 2^53 + 1 would become the same number if they were compared as doubles.
  for (unsigned long x : {0ul, 1ul << 53, (1ul << 53) + 1, ~0ul})
    out.push_back(make_value(ArraySize{1, 1}, std::vector<unsigned long>{x}).data());
  for (bool x : {false, true}) out.push_back(make_value(ArraySize{1, 1}, std::vector<bool>{x}).data());
  // The first two differ in shape alone, the first and third in the last element alone.
  out.push_back(make_value(ArraySize{1, 2}, Doubles{1, 2}).data());
  out.push_back(make_value(ArraySize{2, 1}, Doubles{1, 2}).data());
  out.push_back(make_value(ArraySize{1, 2}, Doubles{1, 3}).data());
  out.push_back(make_value(ArraySize{1, 2}, Doubles{nan, -0.0}).data());
  out.push_back(make_value(ArraySize{0, 0}, Doubles{0}).data());
  out.push_back(make_value(ArraySize{0, 3}, Doubles{0}).data());
  out.push_back(make_value(ArraySize{2, 2, 2}, Doubles{0}).data());
  return out;
}

TEST(ValueData, OrderIsTotalAndAgreesWithEqualityAndHash) {
  std::vector<ValueData> values = samples();
  for (ValueData const& a : values)
    for (ValueData const& b : values) {
      int const ab = vald2::core::compare(a, b);
      int const ba = vald2::core::compare(b, a);
      EXPECT_EQ(ab == qdf::compare_equal, a == b) << text(a) << " vs " << text(b);
      // Swapping the arguments must swap less and greater. The formula relies on those two codes
      // adding up to 3: if one direction gives 1, the other has to give 2.
      EXPECT_EQ(ab, ba == qdf::compare_equal ? ba : 3 - ba) << text(a) << " vs " << text(b);
      if (a == b) {
        EXPECT_EQ(vald2::core::hash_value(a), vald2::core::hash_value(b)) << text(a);
        EXPECT_EQ(digest(a), digest(b)) << text(a);
      } else {
        // Unequal data must differ in its digest bytes; unequal hashes are not demanded, since
        // hashes may collide.
        EXPECT_NE(digest(a), digest(b)) << text(a) << " vs " << text(b);
      }
    }
  auto const less = [](ValueData const& a, ValueData const& b) {
    return vald2::core::compare(a, b) == qdf::compare_less;
  };
  // After sorting, each pair is checked and not just neighbours, so an order that is not
  // transitive can show up between distant elements.
  std::stable_sort(values.begin(), values.end(), less);
  for (std::size_t i = 0; i < values.size(); ++i)
    for (std::size_t j = i + 1; j < values.size(); ++j) EXPECT_FALSE(less(values[j], values[i]));
}

TEST(ValueData, DoublesOrderByTotalOrderWithOneNan) {
  Doubles const ascending = {-inf, -1.5, -5e-324, -0.0, 0.0, 5e-324, 1.5, inf, nan};
  for (std::size_t i = 0; i + 1 < ascending.size(); ++i)
    EXPECT_EQ(vald2::core::compare(scalar(ascending[i]), scalar(ascending[i + 1])), qdf::compare_less)
        << ascending[i] << " before " << ascending[i + 1];
  EXPECT_EQ(scalar(nan), scalar(nan));
  EXPECT_EQ(scalar(payload_nan), scalar(negative_nan));
  EXPECT_EQ(vald2::core::hash_value(scalar(payload_nan)), vald2::core::hash_value(scalar(nan)));
  // The built-in comparison of doubles calls the two zeros equal; value data keeps them apart, in
  // the hash as well.
  EXPECT_FALSE(scalar(-0.0) == scalar(0.0));
  EXPECT_NE(vald2::core::hash_value(scalar(-0.0)), vald2::core::hash_value(scalar(0.0)));
}

TEST(ValueData, OrdersByTypeThenShapeThenElements) {
  // The int32 element 5 is larger than the uint64 element 0, so the result can come only from the
  // type.
  auto const int32 = make_value(ArraySize{1, 1}, std::vector<int>{5}).data();
  auto const uint64 = make_value(ArraySize{1, 1}, std::vector<unsigned long>{0}).data();
  EXPECT_EQ(vald2::core::compare(int32, uint64), qdf::compare_less);
  EXPECT_EQ(vald2::core::compare(make_value(ArraySize{1, 2}, Doubles{9, 9}).data(),
                                 make_value(ArraySize{2, 1}, Doubles{0, 0}).data()),
            qdf::compare_less);
  EXPECT_EQ(vald2::core::compare(make_value(ArraySize{2, 2}, Doubles{0}).data(),
                                 make_value(ArraySize{2, 2, 2}, Doubles{0}).data()),
            qdf::compare_less);
  // Integers above 2^53 stay apart.
  EXPECT_EQ(vald2::core::compare(make_value(ArraySize{1, 1}, std::vector<unsigned long>{1ul << 53}).data(),
                                 make_value(ArraySize{1, 1}, std::vector<unsigned long>{(1ul << 53) + 1}).data()),
            qdf::compare_less);
}

TEST(ValueData, DigestIsTypeShapeThenElementsBigEndian) {
  // The length is passed because the literal contains zero bytes. It is four header words of 8
  // bytes plus two int32 elements of 4 bytes: 32 + 8 = 40.
  std::string const expected(
      "\0\0\0\0\0\0\0\x01"  // int32
      "\0\0\0\0\0\0\0\x02"  // two dimensions
      "\0\0\0\0\0\0\0\x01"  // 1
      "\0\0\0\0\0\0\0\x02"  // by 2
      "\xff\xff\xff\xfe"    // -2
      "\0\0\0\x07",         // 7
      40);
  EXPECT_EQ(digest(make_value(ArraySize{1, 2}, std::vector<int>{-2, 7}).data()), expected);
  // Skips the 32 header bytes of a 1 by 1 array. The payload bits are gone: the digest holds one
  // common form of NaN.
  EXPECT_EQ(digest(scalar(payload_nan)).substr(32), std::string("\x7f\xf8\0\0\0\0\0\0", 8));
}

TEST(Value, CopiesShareOneRecord) {
  Value const a = make_value(ArraySize{1, 3}, Doubles{1, 2, 3}, "m");
  Value const b = a;
  // Compares addresses, not contents: a copy must refer to the same data and unit objects.
  EXPECT_EQ(&a.data(), &b.data());
  EXPECT_EQ(&a.unit(), &b.unit());
  kerv::core::Constant const constant = vald2::core::to_constant(a);
  EXPECT_EQ(ValueData(constant), a.data());
}

}  // namespace
