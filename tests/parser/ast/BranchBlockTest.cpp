/*
 * Checks the pieces of a branch block from the inside out: the star, the ThroughLeaf union that
 * holds a star, a variable or a value reference, the Through that joins two such ends, and the
 * block that lists them. Equality and hashes must ignore where something stood in the source, so
 * pairs are built that differ in range or location alone. Other tests follow the union's index
 * through ordering, hash and digest, and count the holders of a shared record.
 */
#include <gtest/gtest.h>

#include <functional>
#include <qdf/Hash.hpp>
#include <veltrix/compiler/core/parser/ast/BranchBlock.hpp>

#include "BlockHelpers.hpp"
#include "DigestHelpers.hpp"

namespace ast_test {
namespace {

using detail::NodeAccess;

TEST(ImplicitReference, KeepsItsRangeAndPrintsAStar) {
  ImplicitReference const s = star(span(3, 1, 1));
  EXPECT_EQ(s.range(), span(3, 1, 1));
  EXPECT_EQ(s.string(), u"*");
}

TEST(ThroughLeaf, StarsAreEqualWhateverTheirRanges) {
  ThroughLeaf const here = star(span(1, 0, 1));
  ThroughLeaf const there = star(span(8, 5, 1));
  EXPECT_TRUE(here == there);
  EXPECT_TRUE(equal_ignore_annotation(here, there));
  EXPECT_EQ(compare(here, there), 0);
  EXPECT_EQ(hash_value(here), hash_value(there));
  // A default-made ThroughLeaf is a star, so its hash can be checked against the fixed number for
  // stars.
  EXPECT_EQ(hash_value(ThroughLeaf()), 0xcb34c5ae03d8f098ULL);
  // Equality stores the star's hash in it.
  ThroughLeaf const fresh = star();
  ASSERT_TRUE(fresh == here);
  EXPECT_EQ(NodeAccess::hashWord(fresh.get<ImplicitReference>()).load(), 0xe6546b64u);
  // Writing the hash word during the comparison leaves the range alone: `fresh` keeps its own
  // default range and does not take that of `here`.
  EXPECT_EQ(fresh.get<ImplicitReference>().range(), qdf::Range());
}

TEST(ThroughLeaf, AlternativesOrderByIndex) {
  // Contents that would order the other way.
  ThroughLeaf const ends[] = {star(), member("z", "z"), valueRef("a")};
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t j = 0; j < 3; ++j) {
      // compare() gives 0 for equal, 1 when the left side comes first and 2 when it comes last.
      // The star against the variable, i = 0 and j = 1, gives 1, and the reverse gives 2.
      int const expected = i < j ? 1 : i > j ? 2 : 0;
      EXPECT_EQ(compare(ends[i], ends[j]), expected) << i << ' ' << j;
      EXPECT_EQ(ends[i] == ends[j], i == j) << i << ' ' << j;
    }
  // With equal indices the contents decide, so a.p comes before b.p.
  EXPECT_EQ(compare(ThroughLeaf(member("a", "p")), ThroughLeaf(member("b", "p"))), 1);
}

TEST(ThroughLeaf, HashAndDigestTakeTheIndex) {
  Variable const v = member("a", "p");
  ValueRef const r = valueRef("r");
  // The index is folded into the hash of the held value, so a variable in a leaf hashes
  // differently from the variable alone.
  EXPECT_EQ(hash_value(ThroughLeaf(v)), qdf::hash_fold(hash_value(v), 1));
  EXPECT_EQ(hash_value(ThroughLeaf(r)), qdf::hash_fold(hash_value(r), 2));

  // A star adds nothing after its index, not even its range. For a variable the word for index 1
  // comes first and then the calls that the variable makes by itself.
  EXPECT_EQ(digest_of(ThroughLeaf(star(span(1, 1, 1)))), Calls{word(0)});
  Calls expected{word(1)};
  for (std::string const& call : digest_of(v)) expected.push_back(call);
  EXPECT_EQ(digest_of(ThroughLeaf(v)), expected);

  // A default-made sink has nothing to call. Even a star sends its index to the sink, so the
  // exception is thrown for it too.
  qdf::DigestSink empty;
  EXPECT_THROW(incorporate_data(empty, ThroughLeaf()), std::bad_function_call);
}

TEST(ThroughLeaf, CopiesShareMovesTakeOverAssignmentExchanges) {
  Variable const v = member("a", "p");
  ThroughLeaf end(v);
  ThroughLeaf const copy = end;
  EXPECT_TRUE(NodeAccess::sameRecord(copy.get<Variable>(), v));
  // The three holders are `v`, `end` and `copy`.
  EXPECT_EQ(NodeAccess::useCount(v), 3u);
  ThroughLeaf const moved(std::move(end));
  // The move empties the source and hands its hold to `moved`, so the count stays at 3.
  EXPECT_TRUE(NodeAccess::isNull(end.get<Variable>()));
  EXPECT_EQ(NodeAccess::useCount(v), 3u);
  // Assigning to the moved-from leaf changes its alternative from variable to star, and the new
  // star brings its range along.
  end = ThroughLeaf(star(span(2, 0, 1)));
  EXPECT_EQ(end.id(), 0u);
  EXPECT_EQ(end.get<ImplicitReference>().range(), span(2, 0, 1));
  end = moved;
  EXPECT_EQ(end.id(), 1u);
  // The holders are now `v`, `copy`, `moved` and, through the assignment, `end` again.
  EXPECT_EQ(NodeAccess::useCount(v), 4u);
}

TEST(Through, Accessors) {
  Through const t(through_variable("i"), member("a", "p"), star(), at(4, 2));
  EXPECT_TRUE(t.lhs() == through_variable("i"));
  EXPECT_TRUE(t.from() == ThroughLeaf(member("a", "p")));
  EXPECT_EQ(t.to().id(), 0u);
  EXPECT_EQ(t.location(), at(4, 2));
}

TEST(Through, EqualityAndHashLeaveTheLocationOut) {
  // The two differ in their own location and in the range of the star at one end; neither may
  // count.
  Through const here(through_variable("i"), member("a", "p"), star(span(1, 9, 1)), at(1, 0));
  Through const there(through_variable("i"), member("a", "p"), star(span(7, 2, 1)), at(7, 0));
  EXPECT_TRUE(here == there);
  EXPECT_EQ(hash_value(here), hash_value(there));
  // The fields are folded in order: the left-hand side, then the two ends, each with its index (1
  // for the variable, 0 for the star), then a closing 0.
  EXPECT_EQ(hash_value(here),
            qdf::hash_fold(0, hash_value(through_variable("i")), qdf::hash_fold(hash_value(member("a", "p")), 1),
                           qdf::hash_fold(0xe6546b64, 0), 0));
  EXPECT_FALSE(here == Through(through_variable("j"), member("a", "p"), star(), at(1, 0)));
  EXPECT_FALSE(here == Through(through_variable("i"), member("b", "p"), star(), at(1, 0)));
  // The ends do not swap.
  EXPECT_FALSE(here == Through(through_variable("i"), star(), member("a", "p"), at(1, 0)));
}

TEST(BranchBlock, Accessors) {
  Through const first(through_variable("i"), member("a", "p"), star(), qdf::Location());
  Through const second(through_variable("j"), star(), member("b", "p"), qdf::Location());
  BranchBlock const block({first, second}, at(2, 0));
  EXPECT_EQ(block.location(), at(2, 0));
  EXPECT_EQ(block.numOfThroughs(), 2u);
  EXPECT_FALSE(block.isEmpty());
  // Positions count from 0, and the block holds the same record as the Through it was given, not a
  // rebuilt one.
  EXPECT_TRUE(NodeAccess::sameRecord(block.through(1), second));
  EXPECT_EQ(block.throughs().size(), 2u);
  EXPECT_TRUE(BranchBlock({}, at(2, 0)).isEmpty());
}

TEST(BranchBlock, EqualityAndHashLeaveTheLocationOut) {
  BranchBlock const empty({}, at(3, 0));
  EXPECT_EQ(hash_value(empty), 0xcb34c5ae03d8f098ULL);
  // `t` and `u` differ in location alone, so blocks that hold one of them each are equal.
  Through const t(through_variable("i"), member("a", "p"), star(), at(1, 0));
  Through const u(through_variable("i"), member("a", "p"), star(), at(5, 0));
  BranchBlock const here({t}, at(1, 0));
  BranchBlock const there({u}, at(9, 0));
  EXPECT_TRUE(here == there);
  EXPECT_EQ(hash_value(here), hash_value(there));
  // The list is folded from 0 into one word first, and that word is folded again with a closing 0.
  EXPECT_EQ(hash_value(here), qdf::hash_fold(0, qdf::hash_fold(0, hash_value(t)), 0));
  EXPECT_FALSE(here == empty);
  // Both entries equal the one in `here`, so it is the number of entries, 2 against 1, that makes
  // the blocks unequal.
  EXPECT_FALSE(here == BranchBlock({t, u}, at(1, 0)));
}

}  // namespace
}  // namespace ast_test
