/*
 * Checks how events blocks, their clauses and their branches print, hash and compare. Expected
 * texts are written out in full, and printed blocks also go through block_complaint, whose empty
 * answer means that the text was accepted. Expected hashes are put together from the hashes of the
 * parts with qdf::hash_fold. The last test shows that positions count for neither equality nor
 * hash, while the order of pairs and of clauses does count for equality.
 */
#include <gtest/gtest.h>

#include <qdf/Hash.hpp>
#include <string>
#include <tk/i18n.hpp>
#include <vector>
#include <veltrix/compiler/core/parser/ast/EventBlock.hpp>

#include "PrintHelpers.hpp"
#include "StructureHelpers.hpp"

namespace ast_test {
namespace {

using Pairs = kerv::core::tmpl::Expressions<IdentValuePair>;

// when c, x = 1; elsewhen d, x = 2; end: the clause the tests print.
WhenClause c_then_d() {
  return WhenClause(WhenBranch(variable("c"), {pair("x", "1")}), {ElseWhenBranch(variable("d"), {pair("x", "2")})});
}

TEST(EventBlock, PrintsClausesOneStepDeeperAndBodiesTwo) {
  struct Case {
    std::u16string printed;
    char16_t const* text;
  };
  // The first argument of string is the column of the outermost keyword, the second the width of a
  // step. With (4, 3), "events" stands at column 4, "when" at 7 and "x = 1;" at 10. A clause
  // printed alone starts at the first argument itself and ends in a bare "end"; inside a block it
  // gets "end;".
  Case const cases[] = {
      {EventBlock({c_then_d()}, qdf::Location()).string(0, 2),
       u"events\n  when c\n    x = 1;\n  elsewhen d\n    x = 2;\n  end;\nend"},
      {EventBlock({WhenClause(WhenBranch(variable("c"), {pair("x", "1")}), {})}, qdf::Location()).string(4, 3),
       u"    events\n       when c\n          x = 1;\n       end;\n    end"},
      {EventBlock({}, at(2, 0)).string(0, 2), u"events\nend"},
      // Without elsewhen branches, the when branch goes on to "end".
      {WhenClause(WhenBranch(variable("c"), {pair("x", "1"), pair("y", "2")}), {}).string(1, 2),
       u" when c\n   x = 1;\n   y = 2;\n end"},
      // A branch without assignments is its keyword line alone.
      {WhenBranch(variable("c"), {}).string(2, 2), u"  when c\n"},
      {ElseWhenBranch(variable("d"), {}).string(0, 2), u"elsewhen d\n"},
      {WhenClause(WhenBranch(variable("c"), {}), {ElseWhenBranch(variable("d"), {}), ElseWhenBranch(number("1"), {})})
           .string(0, 2),
       u"when c\nelsewhen d\nelsewhen 1\nend"},
  };
  // One side is a std::u16string, so this compares characters and not addresses.
  for (auto const& c : cases) EXPECT_EQ(c.printed, c.text);
}

TEST(EventBlock, PrintedBlocksReadBack) {
  // Neither branch has an assignment, so this clause prints as keyword lines alone, which must
  // still read back.
  WhenClause const bare(WhenBranch(variable("c"), {}), {ElseWhenBranch(variable("d"), {})});
  std::vector<EventBlock> const blocks{
      EventBlock({}, qdf::Location()),
      EventBlock({c_then_d()}, qdf::Location()),
      EventBlock({bare, c_then_d(), WhenClause(WhenBranch(variable("e"), {pair("y", "3")}), {})}, qdf::Location()),
  };
  for (EventBlock const& block : blocks)
    for (unsigned long indent : {0ul, 4ul}) {
      std::u16string const text = block.string(indent, 3);
      EXPECT_EQ(block_complaint(text), "") << tk::i18n::to_string(text);
    }
}

TEST(EventBlock, HashesFoldTheFieldsInOrder) {
  // A fixed number does not move with the code. The expectations below are built with
  // qdf::hash_fold and would follow a change to it.
  EXPECT_EQ(hash_value(EventBlock({}, at(1, 1))), 0xcb34c5ae03d8f098u);

  Pairs const body{pair("x", "1"), pair("y", "2")};
  WhenBranch const when(variable("c"), body);
  // The predicate is folded with the fold of the pairs, and a lone pair or none needs no inner
  // fold: an empty list counts as 0. The kind of branch does not enter, so when and elsewhen
  // branches of equal content hash alike.
  std::uint64_t const branchHash =
      qdf::hash_fold(0, hash_value(Expr(variable("c"))), qdf::hash_fold(0, hash_value(body[0]), hash_value(body[1])));
  EXPECT_EQ(hash_value(when), branchHash);
  EXPECT_EQ(hash_value(ElseWhenBranch(variable("c"), body)), branchHash);
  EXPECT_EQ(hash_value(WhenBranch(variable("c"), {})), qdf::hash_fold(0, hash_value(Expr(variable("c"))), 0));

  ElseWhenBranch const elseWhen(variable("d"), {pair("x", "2")});
  WhenClause const clause(when, {elseWhen, elseWhen});
  // The same elsewhen branch stands twice and is folded twice; duplicates do not cancel out.
  std::uint64_t const clauseHash =
      qdf::hash_fold(0, branchHash, qdf::hash_fold(0, hash_value(elseWhen), hash_value(elseWhen)));
  EXPECT_EQ(hash_value(clause), clauseHash);
  EXPECT_EQ(hash_value(WhenClause(when, {})), qdf::hash_fold(0, branchHash, 0));
  EXPECT_EQ(hash_value(EventBlock({clause, c_then_d()}, qdf::Location())),
            qdf::hash_fold(0, qdf::hash_fold(0, clauseHash, hash_value(c_then_d())), 0));
}

TEST(EventBlock, EqualInOrderWherePositionsDiffer) {
  // Predicates, pairs and the block placed elsewhere.
  WhenClause const placed(WhenBranch(variable("c", span(3, 7, 1)), {pair("x", "1", at(4, 9))}),
                          {ElseWhenBranch(variable("d", span(5, 11, 1)), {pair("x", "2", at(6, 9))})});
  EXPECT_EQ(placed, c_then_d());
  // A branch reports the start of its predicate: span(3, 7, 1) gives at(3, 7), not the at(4, 9) of
  // its pair.
  EXPECT_EQ(placed.whenBranch().location(), at(3, 7));
  EXPECT_EQ(placed.elseWhens()[0].location(), at(5, 11));
  EventBlock const block({placed}, at(2, 2));
  EventBlock const moved({c_then_d()}, at(9, 0));
  EXPECT_EQ(block, moved);
  EXPECT_EQ(hash_value(block), hash_value(moved));
  EXPECT_EQ(block.location(), at(2, 2));
  // A block must stay as small as one pointer, so a field added beside it fails here.
  EXPECT_EQ(sizeof(EventBlock), sizeof(void*));

  WhenBranch const when = c_then_d().whenBranch();
  // Each entry departs from "c, x = 1" in one respect: a further pair, the predicate, the value,
  // the assigned name, or no pairs.
  WhenBranch const unequalBranches[] = {
      WhenBranch(variable("c"), {pair("x", "1"), pair("y", "2")}),
      WhenBranch(variable("e"), {pair("x", "1")}),
      WhenBranch(variable("c"), {pair("x", "3")}),
      WhenBranch(variable("c"), {pair("z", "1")}),
      WhenBranch(variable("c"), {}),
  };
  for (WhenBranch const& other : unequalBranches)
    EXPECT_FALSE(when == other) << tk::i18n::to_string(other.string(0, 2));
  EXPECT_FALSE(WhenBranch(variable("c"), {pair("x", "1"), pair("y", "2")}) ==
               WhenBranch(variable("c"), {pair("y", "2"), pair("x", "1")}));

  ElseWhenBranch const elseWhen = c_then_d().elseWhens()[0];
  WhenClause const unequalClauses[] = {
      WhenClause(when, {}),
      WhenClause(when, {elseWhen, elseWhen}),
      WhenClause(when, {ElseWhenBranch(variable("d"), {pair("x", "3")})}),
      WhenClause(WhenBranch(variable("e"), {pair("x", "1")}), {elseWhen}),
  };
  for (WhenClause const& other : unequalClauses) {
    EXPECT_FALSE(c_then_d() == other) << tk::i18n::to_string(other.string(0, 2));
    // A difference inside a clause must also reach the comparison of the blocks around it.
    EXPECT_FALSE(EventBlock({c_then_d()}, qdf::Location()) == EventBlock({other}, qdf::Location()));
  }
  EXPECT_FALSE(EventBlock({c_then_d()}, qdf::Location()) == EventBlock({}, qdf::Location()));
  EXPECT_FALSE(EventBlock({c_then_d(), WhenClause(when, {})}, qdf::Location()) ==
               EventBlock({WhenClause(when, {}), c_then_d()}, qdf::Location()));
}

}  // namespace
}  // namespace ast_test
