/*
 * Exercises EqnItem as a tagged union of an expression and an assertion: which alternative it
 * holds, what its copies share, and where its source position comes from. The last test forces an
 * index that no alternative has, to see which operations refuse it and that the held value
 * survives.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <utility>

#include "AstHelpers.hpp"

namespace {

using namespace ast_test;
using detail::NodeAccess;
using detail::TaggedUnionTestHook;

EqnAssertion assertion(char const* predicate, qdf::Range const& range = qdf::Range()) {
  return EqnAssertion(variable(predicate), EqnAssertion::NoMessage(), boost::none, range);
}

// Doubles as a check of the kind: get throws qdf::BadGet when the item holds an expression.
char const* predicate_name(EqnItem const& item) {
  return item.get<EqnAssertion>().predicate().get<Variable>().id().id().data();
}

TEST(EqnItem, HoldsAnExpressionAtIndexZeroAndAnAssertionAtOne) {
  EqnItem const byDefault;
  EXPECT_EQ(byDefault.id(), 0u);
  // A default expression is a Time node, so a default item is a valid equation item and not an
  // empty one.
  EXPECT_EQ(byDefault.get<Expr>().id(), Expr::index_of<Time>);
  EqnItem const equation(OpExpr(OpExprType::EQ, variable("x"), number("1"), qdf::Range()));
  EXPECT_EQ(equation.id(), EqnItem::index_of<Expr>);
  EXPECT_EQ(equation.get<Expr>().id(), Expr::index_of<OpExpr>);
  EXPECT_THROW(equation.get<EqnAssertion>(), qdf::BadGet);
  EqnItem const check(assertion("p"));
  EXPECT_EQ(check.id(), 1u);
  EXPECT_EQ(EqnItem::index_of<EqnAssertion>, 1u);
  EXPECT_STREQ(predicate_name(check), "p");
  EXPECT_THROW(check.get<Expr>(), qdf::BadGet);
}

TEST(EqnItem, CopiesShareTheRecordsOfWhatTheyHold) {
  Variable const leaf = variable("x");
  EqnItem const first = Expr(leaf);
  EqnItem const copy(first);
  EXPECT_TRUE(NodeAccess::sameRecord(copy.get<Expr>().get<Variable>(), leaf));
  EqnItem const check = EqnAssertion(leaf, EqnAssertion::NoMessage(), Expr(leaf), qdf::Range());
  EqnItem const checkCopy = check;
  EXPECT_TRUE(NodeAccess::sameRecord(checkCopy.get<EqnAssertion>().predicate().get<Variable>(), leaf));
  // The two copies of the assert item share its one record of fields.
  EXPECT_EQ(&checkCopy.get<EqnAssertion>().predicate(), &check.get<EqnAssertion>().predicate());
  // The five are `leaf`, the expressions in `first` and `copy`, and the predicate and action of
  // `check`. `checkCopy` adds none, because it shares the whole record of `check`; a deep copy
  // would raise the count to 7.
  EXPECT_EQ(NodeAccess::useCount(leaf), 5u);
}

TEST(EqnItem, AssignmentMoveAndSwapExchangeTheAlternatives) {
  EqnItem a = number("1");
  EqnItem b = assertion("q");
  swap(a, b);
  EXPECT_EQ(a.id(), 1u);
  EXPECT_STREQ(predicate_name(a), "q");
  EXPECT_EQ(b.get<Expr>().get<NumberLiteral>().value().view(), "1");
  b = a;
  EXPECT_STREQ(predicate_name(b), "q");
  EqnItem moved(std::move(a));
  EXPECT_STREQ(predicate_name(moved), "q");
  // An item that was moved from can still be assigned, here even with the other alternative.
  a = number("2");
  EXPECT_EQ(a.get<Expr>().get<NumberLiteral>().value().view(), "2");
}

TEST(EqnItem, RangeLocationAndLineComeFromTheHeldValue) {
  EqnItem const equation = Expr(variable("x", span(3, 1, 4)));
  EXPECT_EQ(eqnitem_range(equation), span(3, 1, 4));
  EqnItem const check = assertion("p", span(5, 2, 9));
  EXPECT_EQ(eqnitem_range(check), span(5, 2, 9));
  // The location is the start of the held range, and the line below is that start's line.
  EXPECT_EQ(eqnitem_location(check), at(5, 2));
  EXPECT_EQ(eqnitem_line(check), 5u);
  EXPECT_EQ(eqnitem_line(equation), 3u);
}

TEST(EqnItem, AnImpossibleIndexIsRefused) {
  EqnItem item = assertion("p");
  TaggedUnionTestHook::setIndex(item, 2);
  // Copying has to visit the held value and so throws at once. The move further down goes through
  // and takes the bad index along, which is why reading the range of `moved` throws as well.
  expect_logic_error([&] { EqnItem copy(item); }, "bad visit");
  {
    EqnItem moved(std::move(item));
    expect_logic_error([&] { eqnitem_range(moved); }, "invalid visit");
  }
  expect_logic_error([&] { eqnitem_range(item); }, "invalid visit");
  expect_logic_error([&] { eqnitem_line(item); }, "invalid visit");
  // With the true index back, the predicate reads p again: neither the failed copy nor the move
  // disturbed the assertion. It also lets `item` be destroyed as the alternative it holds.
  TaggedUnionTestHook::setIndex(item, 1);
  EXPECT_STREQ(predicate_name(item), "p");
}

}  // namespace
