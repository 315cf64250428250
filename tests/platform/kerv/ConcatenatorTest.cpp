/*
 * Checks the plan by which several arrays are copied into one. The plan is made from a dimension
 * and the source sizes alone; it gives the joined size and one entry per source. Each entry pairs
 * a walk over positions in the result with a walk over positions in its source. The join helper
 * runs both walks in step, and the tests compare the result in column-major order or look at the
 * positions directly.
 */
#include <gtest/gtest.h>

#include <kerv/core/Array.hpp>
#include <kerv/core/Concatenator.hpp>
#include <kerv/core/Exceptions.hpp>
#include <vector>

namespace {

using kerv::core::Array;
using kerv::core::ArraySize;
using kerv::core::Concatenator;
using kerv::core::Indexer;

using Elements = std::vector<unsigned long>;

// elements may not be longer than the size allows, since the copy has no bounds check. Places it
// does not fill stay zero.
Array<unsigned long> array(ArraySize const& size, Elements const& elements) {
  Array<unsigned long> out(size);
  std::copy(elements.begin(), elements.end(), out.x());
  return out;
}

// Lists positions in the order they are walked, so a comparison also checks that order.
Elements positions(Indexer const& indexer) {
  Elements out;
  for (auto it = indexer.begin(), end = indexer.end(); !it.equal(end); it.increment()) out.push_back(it.dereference());
  return out;
}

// Joins arrays the way callers of the plan do: both walks of each entry in step.
Array<unsigned long> join(std::size_t dimension, std::vector<Array<unsigned long>> const& parts) {
  // The plan sees sizes only. The data is read later from parts through entry.src(), so sizes must
  // keep the order of parts.
  std::vector<ArraySize> sizes;
  for (auto const& part : parts) sizes.push_back(part.size());
  Concatenator const plan(dimension, sizes);
  Array<unsigned long> out(plan.size());
  for (Concatenator::Entry const& entry : plan) {
    auto dst = entry.dstIndexer().begin();
    auto src = entry.srcIndexer().begin();
    // Stops at whichever walk ends first. If the two differed in length, the places left over in
    // the result would stay zero and fail the comparison.
    for (; !dst.equal(entry.dstIndexer().end()) && !src.equal(entry.srcIndexer().end());
         dst.increment(), src.increment())
      out.x()[dst.dereference()] = parts[entry.src()].x()[src.dereference()];
  }
  return out;
}

TEST(Concatenator, JoinsAlongTheGivenDimension) {
  struct Case {
    char const* what;
    std::size_t dimension;
    std::vector<Array<unsigned long>> parts;
    ArraySize size;
    Elements elements;  // column-major
  };
  // In "stacked", the row 1 2 lies on top of the rows 3 4 and 5 6. The second part is therefore
  // given by columns as 3, 5, 4, 6, and the joined columns are 1, 3, 5 and 2, 4, 6.
  Case const cases[] = {
      {"side by side", 1, {array({2, 1}, {1, 2}), array({2, 2}, {3, 4, 5, 6})}, {2, 3}, {1, 2, 3, 4, 5, 6}},
      {"stacked", 0, {array({1, 2}, {1, 2}), array({2, 2}, {3, 5, 4, 6})}, {3, 2}, {1, 3, 5, 2, 4, 6}},
      {"along a third dimension",
       2,
       {array({2, 2}, {1, 2, 3, 4}), array({2, 2}, {5, 6, 7, 8})},
       {2, 2, 2},
       {1, 2, 3, 4, 5, 6, 7, 8}},
      {"three in a row", 1, {array({1, 1}, {7}), array({1, 1}, {8}), array({1, 1}, {9})}, {1, 3}, {7, 8, 9}},
      {"with an empty part", 1, {array({2, 0}, {}), array({2, 1}, {4, 5})}, {2, 1}, {4, 5}},
      {"an empty row on top", 0, {array({0, 1}, {}), array({1, 1}, {3})}, {1, 1}, {3}},
  };
  for (Case const& c : cases) {
    Array<unsigned long> const joined = join(c.dimension, c.parts);
    EXPECT_EQ(joined.size(), c.size) << c.what;
    EXPECT_EQ(Elements(joined.x(), joined.x() + joined.size().numElements()), c.elements) << c.what;
  }
}

TEST(Concatenator, RefusesSizesThatDoNotJoin) {
  EXPECT_THROW(Concatenator(0, {ArraySize{1, 2}, ArraySize{1, 3}}), kerv::core::ConcatenationMismatch);
  EXPECT_THROW(Concatenator(1, {ArraySize{2, 1}, ArraySize{1, 1}}), kerv::core::ConcatenationMismatch);
  EXPECT_THROW(Concatenator(1, {ArraySize{1, 1, 2}, ArraySize{1, 1}}), kerv::core::ConcatenationMismatch);
  // The row counts agree here, but 2^64 - 1 columns plus one more would wrap to 0, so the sum of
  // the extents has to be checked too.
  EXPECT_THROW(Concatenator(1, {ArraySize{1, ~0ul}, ArraySize{1, 1}}), kerv::core::ArraySizeTooLarge);
}

TEST(Concatenator, NumbersItsEntriesBySource) {
  // The empty second source still gets an entry, which keeps entry numbers equal to source
  // numbers. The rows add up to 1 + 0 + 3 = 4.
  Concatenator const plan(0, {ArraySize{1, 2}, ArraySize{0, 2}, ArraySize{3, 2}});
  EXPECT_EQ(plan.size(), (ArraySize{4, 2}));
  std::vector<unsigned long> sources;
  for (auto const& entry : plan) sources.push_back(entry.src());
  EXPECT_EQ(sources, (std::vector<unsigned long>{0, 1, 2}));
  EXPECT_EQ(positions(plan.begin()[1].dstIndexer()), Elements{});

  Concatenator const none(1, {});
  EXPECT_EQ(none.size(), ArraySize());
  EXPECT_EQ(none.begin(), none.end());
}

// The arguments are the array's size, the block's size, the dimension along which the block is
// shifted, and the shift.
TEST(Indexer, WalksABlockInItsStorageOrder) {
  // A 2-by-2 block at column 1 of a 2-by-3 array, and a 1-by-2 block at row 2 of a 3-by-2 one.
  EXPECT_EQ(positions(Indexer({2, 3}, {2, 2}, 1, 1)), (Elements{2, 3, 4, 5}));
  // Columns of three rows start at positions 0 and 3, so row 2 lies at 2 and 5.
  EXPECT_EQ(positions(Indexer({3, 2}, {1, 2}, 0, 2)), (Elements{2, 5}));
  // Each 2-by-2 page takes four positions, so the page at index 2 starts at 8.
  EXPECT_EQ(positions(Indexer({2, 2, 3}, {2, 2, 1}, 2, 2)), (Elements{8, 9, 10, 11}));
  // Iterators keep what they need: the Indexer they came from may be gone.
  auto it = Indexer({2, 2}, {2, 2}, 0, 0).begin();
  // The end comes from a second, equal Indexer, so the comparison must go by position and not by
  // which object made the iterator.
  auto const end = Indexer({2, 2}, {2, 2}, 0, 0).end();
  Elements walked;
  for (; it != end; ++it) walked.push_back(*it);
  EXPECT_EQ(walked, (Elements{0, 1, 2, 3}));
}

}  // namespace
