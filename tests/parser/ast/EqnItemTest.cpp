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

char const* predicate_name(EqnItem const& item) {
  return item.get<EqnAssertion>().predicate().get<Variable>().id().id().data();
}

TEST(EqnItem, HoldsAnExpressionAtIndexZeroAndAnAssertionAtOne) {
  EqnItem const byDefault;
  EXPECT_EQ(byDefault.id(), 0u);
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
  EXPECT_EQ(NodeAccess::useCount(leaf), 7u);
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
  a = number("2");
  EXPECT_EQ(a.get<Expr>().get<NumberLiteral>().value().view(), "2");
}

TEST(EqnItem, RangeLocationAndLineComeFromTheHeldValue) {
  EqnItem const equation = Expr(variable("x", span(3, 1, 4)));
  EXPECT_EQ(eqnitem_range(equation), span(3, 1, 4));
  EqnItem const check = assertion("p", span(5, 2, 9));
  EXPECT_EQ(eqnitem_range(check), span(5, 2, 9));
  EXPECT_EQ(eqnitem_location(check), at(5, 2));
  EXPECT_EQ(eqnitem_line(check), 5u);
  EXPECT_EQ(eqnitem_line(equation), 3u);
}

TEST(EqnItem, AnImpossibleIndexIsRefused) {
  EqnItem item = assertion("p");
  TaggedUnionTestHook::setIndex(item, 2);
  expect_logic_error([&] { EqnItem copy(item); }, "bad visit");
  expect_logic_error([&] { EqnItem moved(std::move(item)); }, "bad visit");
  expect_logic_error([&] { eqnitem_range(item); }, "invalid visit");
  expect_logic_error([&] { eqnitem_line(item); }, "invalid visit");
  TaggedUnionTestHook::setIndex(item, 1);
  EXPECT_STREQ(predicate_name(item), "p");
}

TEST(EqnItemHandle, ADefaultHandleRefersToATimeEquation) {
  EqnItemHandle const handle;
  EXPECT_EQ(handle.get().id(), 0u);
  EXPECT_EQ(handle.get().get<Expr>().id(), Expr::index_of<Time>);
}

TEST(EqnItemHandle, AWriteThroughASharedHandleChangesOnlyThatHandlesItem) {
  EqnItemHandle first(EqnItem(number("1")));
  EqnItemHandle const second = first;
  EXPECT_TRUE(first.shares(second));
  EqnItem& written = first.get();
  EXPECT_FALSE(first.shares(second));
  written = assertion("p");
  EXPECT_STREQ(predicate_name(first.get()), "p");
  EXPECT_EQ(second.get().get<Expr>().get<NumberLiteral>().value().view(), "1");
}

TEST(EqnItemHandle, ASoleHandleWritesInPlace) {
  EqnItemHandle only(EqnItem(assertion("p")));
  EqnItem const* const before = &std::as_const(only).get();
  EXPECT_EQ(&only.get(), before);
  only.get() = number("3");
  EXPECT_EQ(&std::as_const(only).get(), before);
}

TEST(EqnItemHandle, TakesOverAGivenItemButNoEmptyPointer) {
  auto owned = std::make_unique<EqnItem>(assertion("p"));
  EqnItem const* const raw = owned.get();
  EqnItemHandle const handle(std::move(owned));
  EXPECT_EQ(&handle.get(), raw);
  EXPECT_THROW(EqnItemHandle(std::unique_ptr<EqnItem>()), std::logic_error);
  EqnItem item = number("4");
  EqnItemHandle fromMove(std::move(item));
  EqnItemHandle other(EqnItem(assertion("q")));
  swap(fromMove, other);
  EXPECT_STREQ(predicate_name(fromMove.get()), "q");
  EXPECT_EQ(other.get().get<Expr>().get<NumberLiteral>().value().view(), "4");
}

}  // namespace
