/*
 * Pins the rules for array sizes and for the arrays and type names built on them. A size is
 * brought to a normal form when it is made, and equality, element counts and reshaping are then
 * checked against that form. The array tests use such sizes to check zeroed storage, deep copies
 * and the match between an element type and its runtime id. Values outside the known ids must be
 * refused with an exception.
 */
#include <gtest/gtest.h>

#include <kerv/core/Array.hpp>
#include <kerv/core/Exceptions.hpp>
#include <kerv/core/Names.hpp>
#include <stdexcept>
#include <vector>

namespace {

using kerv::core::Array;
using kerv::core::ArraySize;
using kerv::core::ArrayType;
namespace type = kerv::core::type;

// Reads only the extents the size really stores, so ones that were dropped do not show up in the
// result.
std::vector<unsigned long> extents(ArraySize const& size) {
  std::vector<unsigned long> out;
  for (std::size_t d = 0; d < size.size(); ++d) out.push_back(size(d));
  return out;
}

TEST(ArraySize, KeepsTwoExtentsAndDropsTrailingOnesBeyond) {
  struct Case {
    std::vector<unsigned long> given;
    std::vector<unsigned long> kept;
    unsigned long elements;
  };
  // Only ones at the end and beyond the second extent go: {2, 3, 1, 1} becomes {2, 3}, while {2,
  // 1, 3} keeps its inner 1. An empty list gives 1-by-1, unlike the default constructor, which
  // gives 0-by-0.
  Case const cases[] = {
      {{}, {1, 1}, 1},           {{5}, {5, 1}, 5},          {{1, 1, 1, 1, 1}, {1, 1}, 1}, {{2, 3, 1, 1}, {2, 3}, 6},
      {{2, 1, 3}, {2, 1, 3}, 6}, {{1, 1, 2}, {1, 1, 2}, 2}, {{2, 2, 2, 1}, {2, 2, 2}, 8}, {{0, 3}, {0, 3}, 0},
      {{3, 0, 1}, {3, 0}, 0},
  };
  for (Case const& c : cases) {
    ArraySize const size(c.given.data(), c.given.size());
    EXPECT_EQ(extents(size), c.kept) << testing::PrintToString(c.given);
    EXPECT_EQ(size.numElements(), c.elements) << testing::PrintToString(c.given);
  }
}

TEST(ArraySize, AScalarOfFiveExtentsEqualsOneByOne) {
  unsigned long const ones[5] = {1, 1, 1, 1, 1};
  EXPECT_EQ(ArraySize(ones, 5), (ArraySize{1, 1}));
  EXPECT_NE(ArraySize(ones, 5), (ArraySize{1, 1, 2}));
  EXPECT_NE((ArraySize{2, 3}), (ArraySize{3, 2}));
}

TEST(ArraySize, ReadsItsExtents) {
  ArraySize const size{4, 3, 2};
  EXPECT_EQ(size.size(), 3u);
  EXPECT_EQ(size.m(), 4u);
  EXPECT_EQ(size.n(), 3u);
  EXPECT_EQ(size(2), 2u);
  // An extent past the stored ones reads as 1, which agrees with dropping trailing ones.
  EXPECT_EQ(size(7), 1u);
  EXPECT_EQ(size.numElements(), 24u);
  EXPECT_EQ(ArraySize(), (ArraySize{0, 0}));
}

TEST(ArraySize, RefusesMoreElementsThanSixtyFourBitsCount) {
  // big * big is 2^64, one more than 64 bits can hold, while big * (big - 1) is 2^64 - 2^32 and
  // still fits.
  unsigned long const big = 1ul << 32;
  EXPECT_THROW((ArraySize{big, big}), kerv::core::ArraySizeTooLarge);
  EXPECT_EQ((ArraySize{big, big - 1}).numElements(), big * (big - 1));
  // An extent of 0 empties the array, whatever the others multiply to.
  EXPECT_EQ((ArraySize{big, big, 0}).numElements(), 0u);
}

TEST(ArraySize, ReshapesToTheSameNumberOfElements) {
  EXPECT_EQ((ArraySize{6, 1}).reshape(2, 3), (ArraySize{2, 3}));
  EXPECT_EQ((ArraySize{2, 2, 2}).reshape(1, 8), (ArraySize{1, 8}));
  // Both sizes hold 0 elements, so the reshape is allowed although no extent matches.
  EXPECT_EQ((ArraySize{0, 5}).reshape(3, 0), (ArraySize{3, 0}));
  EXPECT_THROW((ArraySize{6, 1}).reshape(4, 2), kerv::core::ReshapeMismatch);
}

TEST(Array, StartsZeroAndCopiesDeep) {
  Array<unsigned long> a(ArraySize{2, 2});
  EXPECT_EQ(std::vector<unsigned long>(a.x(), a.x() + 4), std::vector<unsigned long>(4, 0));
  a.x()[3] = 9;
  Array<unsigned long> const b = a;
  // Written after the copy was taken: b must still hold the 9.
  a.x()[3] = 1;
  EXPECT_EQ(b.x()[3], 9u);
  EXPECT_EQ(Array<bool>(ArraySize{3, 1}).x()[2], false);
  EXPECT_EQ(Array<double>().size(), ArraySize());
}

TEST(Array, MadeFromATypeOfItsOwnElementsOnly) {
  ArraySize const size{1, 3};
  Array<unsigned long> const a(ArrayType(type::UInt64, size));
  EXPECT_EQ(a.size(), size);
  EXPECT_EQ(a.type(), ArrayType(type::UInt64, size));
  EXPECT_EQ(Array<int>(size).type().base(), type::Int32);
  // The size would fit, but uint64 elements are not int, so the element type alone causes the
  // refusal.
  EXPECT_THROW(Array<int>(ArrayType(type::UInt64, size)), kerv::core::ElementTypeMismatch);
  EXPECT_THROW(ArrayType(static_cast<type::Id>(4), size), std::invalid_argument);
}

TEST(Names, OfElementTypesAndKeywords) {
  // The ids index this table directly, so its order must follow their numeric values.
  char const* const names[] = {"boolean", "int32", "uint64", "double"};
  for (auto id : {type::Bool, type::Int32, type::UInt64, type::Double})
    EXPECT_EQ(kerv::core::to_user_name(id).view(), names[id]);
  // Comparing addresses shows that repeated calls hand out the same object, not equal copies.
  EXPECT_EQ(&kerv::core::to_user_name(type::Int32), &kerv::core::to_user_name(type::Int32));
  EXPECT_EQ(kerv::core::keyword::name(kerv::core::keyword::Reshape).view(), "reshape");
  EXPECT_THROW(kerv::core::keyword::name(static_cast<kerv::core::keyword::Id>(3)), std::invalid_argument);
  EXPECT_THROW(kerv::core::to_user_name(static_cast<type::Id>(4)), std::invalid_argument);
}

}  // namespace
