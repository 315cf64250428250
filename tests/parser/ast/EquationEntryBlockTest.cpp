/*
 * Covers the two block nodes and the one point where they differ: an EquationBlock leaves its
 * location out of equality and hash, while an EntryBlock counts its range in both. The expected
 * hashes are folded by hand from the hashes of the parts, which ties each block's hash to its
 * exact structure and not merely to agreement between equal blocks.
 */
#include <gtest/gtest.h>

#include <qdf/Hash.hpp>
#include <veltrix/compiler/core/parser/ast/EntryBlock.hpp>
#include <veltrix/compiler/core/parser/ast/EquationBlock.hpp>

#include "BlockHelpers.hpp"

namespace ast_test {
namespace {

using Pairs = kerv::core::tmpl::Expressions<IdentValuePair>;

TEST(EquationBlock, Accessors) {
  Pairs const attributes{pair("a", "1")};
  std::vector<EqnItem> const items{equation("x", "1"), assertion("y")};
  EquationBlock const block(items, attributes, at(3, 2));
  EXPECT_EQ(block.location(), at(3, 2));
  // The block must hold the same list and not an equal copy of it.
  EXPECT_TRUE(block.attributes().shares(attributes));
  EXPECT_EQ(block.numOfEqnItems(), 2u);
  EXPECT_EQ(block.eqnItems(), items);
  EXPECT_EQ(block.eqnItem(1), items[1]);
  EXPECT_FALSE(block.isEmpty());
  // Attributes alone leave a block empty.
  EXPECT_TRUE(EquationBlock({}, attributes, qdf::Location()).isEmpty());
}

TEST(EquationBlock, ExpressionsAndAssertionsApartInOrder) {
  EquationBlock const onlyAssertions({assertion("a"), assertion("b")}, {}, qdf::Location());
  EXPECT_TRUE(onlyAssertions.eqnExprs().empty());
  EXPECT_EQ(onlyAssertions.eqnAssertions().size(), 2u);

  std::vector<EqnItem> const items{assertion("a"), equation("x", "1"), assertion("b"), equation("y", "2"),
                                   assertion("c")};
  EquationBlock const mixed(items, {}, qdf::Location());
  std::vector<EqnAssertion> const assertions = mixed.eqnAssertions();
  ASSERT_EQ(assertions.size(), 3u);
  // Assertions and equations alternate in `items`, so assertion i stands at 2 * i, that is at 0, 2
  // and 4, and the expressions are left at 1 and 3.
  for (std::size_t i = 0; i < assertions.size(); ++i)
    EXPECT_TRUE(assertions[i] == items[2 * i].get<EqnAssertion>()) << i;
  EXPECT_EQ(mixed.eqnExprs(), (std::vector<Expr>{items[1].get<Expr>(), items[3].get<Expr>()}));
}

TEST(EquationBlock, EqualityAndHashLeaveTheLocationOut) {
  // A fixed number for the empty block, so that a change in the way the hash is folded shows even
  // where equal blocks still agree.
  EXPECT_EQ(hash_value(EquationBlock({}, {}, at(7, 1))), 0xf7f700b40aaacbdcULL);

  std::vector<EqnItem> const items{equation("x", "1"), assertion("y")};
  EquationBlock const here(items, {pair("a", "1")}, at(1, 0));
  EquationBlock const there(items, {pair("a", "1")}, at(9, 4));
  EXPECT_TRUE(here == there);
  EXPECT_EQ(hash_value(here), hash_value(there));
  // Items and attributes are each folded into a hash of their own, and the two are then folded
  // together with a constant 0. The location has no part in it.
  EXPECT_EQ(hash_value(here), qdf::hash_fold(0, qdf::hash_fold(0, hash_value(items[0]), hash_value(items[1])),
                                             qdf::hash_fold(0, hash_value(pair("a", "1"))), 0));

  // Three ways to differ at the same location: another attribute value, a missing item, and the
  // same items in another order.
  EXPECT_FALSE(here == EquationBlock(items, {pair("a", "2")}, at(1, 0)));
  EXPECT_FALSE(here == EquationBlock({items[0]}, {pair("a", "1")}, at(1, 0)));
  EXPECT_FALSE(here == EquationBlock({items[1], items[0]}, {pair("a", "1")}, at(1, 0)));
  // A null attribute list and an empty one are alike.
  EXPECT_TRUE(EquationBlock(items, Pairs(), at(1, 0)) == EquationBlock(items, Pairs{}, at(1, 0)));
}

TEST(EntryBlock, Accessors) {
  Pairs const actions{pair("x", "1")};
  EntryBlock const block(actions, span(2, 4, 5));
  EXPECT_TRUE(block.actions().shares(actions));
  EXPECT_EQ(block.range(), span(2, 4, 5));
}

TEST(EntryBlock, TheRangeCounts) {
  Pairs const actions{pair("x", "1"), pair("y", "2")};
  EntryBlock const block(actions, span(2, 4, 5));
  // Same scheme as for the equation block, but the last word is the hash of the range, so the
  // position changes the result.
  EXPECT_EQ(hash_value(block), qdf::hash_fold(0, qdf::hash_fold(0, hash_value(actions[0]), hash_value(actions[1])),
                                              qdf::hash_value(span(2, 4, 5))));
  EXPECT_TRUE(block == EntryBlock({pair("x", "1"), pair("y", "2")}, span(2, 4, 5)));

  // Either end, by line, column or file, tells two blocks apart.
  qdf::Range const others[] = {span(2, 4, 6), span(3, 4, 5), qdf::Range(),
                               qdf::Range(qdf::Location(qdf::FileName(u"n.vlx"), qdf::LineColumn(2, 4)), at(2, 9))};
  // The actions stay the same throughout, so the range alone must make the difference. The last
  // range starts at the block's own line and column, 2 and 4, but in n.vlx.
  for (qdf::Range const& other : others) {
    EntryBlock const moved(actions, other);
    EXPECT_FALSE(block == moved);
    EXPECT_NE(hash_value(block), hash_value(moved));
  }
  EXPECT_FALSE(block == EntryBlock({pair("x", "1")}, span(2, 4, 5)));
}

TEST(EntryBlock, CopiesKeepTheCachedHash) {
  EntryBlock const block({pair("x", "1")}, span(2, 4, 5));
  // Has to run before the copy is made, since it leaves the hash in the block's word for the copy
  // to take over.
  std::uint64_t const h = hash_value(block);
  EntryBlock const copy = block;
  // Reads the word directly: calling hash_value on the copy would give the same number even if it
  // had to be computed anew.
  EXPECT_EQ(detail::NodeAccess::hashWord(copy).load(), h);
  EXPECT_TRUE(copy == block);
}

}  // namespace
}  // namespace ast_test
