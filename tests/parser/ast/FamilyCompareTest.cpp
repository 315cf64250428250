/*
 * Pins the three-way compare over the syntax tree family: 0 means equal, 1 that the first value
 * orders first, 2 that the second does. A table covers order across and within kinds, and further
 * tests take subscript lists, equation items and deep nesting. Throughout, compare is held against
 * == and, where values are equal, against hash_value, so that the relations cannot drift apart.
 * Forged indices show that equal impossible indices raise instead of giving an answer.
 */
#include <gtest/gtest.h>

#include <vector>
#include <veltrix/compiler/core/parser/ast/Family.hpp>

#include "AstHelpers.hpp"

namespace ast_test {
namespace {

// Gives the variable an argument tail even when subs is empty, so called("x", {}) is x() and
// differs from variable("x"), which has no tail.
Variable called(char const* name, std::vector<Subscript> const& subs) {
  return Variable(Ident(qdf::NbId(name), qdf::Range()), {}, Arguments(subs, {}, qdf::Range()), qdf::Range());
}

Subscript sub(char const* text) { return Subscript(number(text)); }
Subscript colon() { return Subscript(Subscript::COLON, qdf::Location()); }

IfExpr if_of(char const* condition) { return IfExpr(number(condition), {}, {}, {}, qdf::Range()); }

// Leaving out the action stores an absent one, which orders before any present action.
EqnAssertion assertion(char const* predicate, boost::optional<Expr> const& action = boost::none) {
  return EqnAssertion(number(predicate), EqnAssertion::NoMessage{}, action, qdf::Range());
}

struct CompareCase {
  char const* what;
  Expr a;
  Expr b;
  // 0 for equal, 1 when a orders first, 2 when b does.
  int expected;
};

TEST(FamilyCompare, AcrossAndWithinKinds) {
  qdf::NbIdPath const f(qdf::NbId("f"));
  // The pairs are chosen so that a wrong rule gives another number. Number texts go by bytes, so
  // "10" precedes "9" because '1' is less than '9', whereas member steps go by value, so 2
  // precedes 10. In "depth before name" the name alone would give 2, but depths 1 and 2 decide
  // first and give 1. In "operator type first" the operands 1 and 2 would give 1, but the types
  // decide and give 2.
  std::vector<CompareCase> const cases = {
      {"time before a number", Time(), number("5"), 1},
      {"a number after time", number("5"), Time(), 2},
      {"times at different places", Time(token(TokenId::TIME, u"time", 1, 1)), Time(), 0},
      {"number texts by bytes", number("10"), number("9"), 1},
      {"a proper prefix first", Expr(variable("a")), Expr(variable("ab")), 1},
      {"identifiers by bytes", Expr(variable("b")), Expr(variable("a")), 2},
      {"no tail before a tail", Expr(variable("x")), Expr(called("x", {})), 1},
      {"a shorter subscript list first", Expr(called("x", {sub("1")})), Expr(called("x", {sub("1"), sub("2")})), 1},
      {"a colon before an expression", Expr(called("x", {colon()})), Expr(called("x", {sub("1")})), 1},
      {"colons alike", Expr(called("x", {colon()})), Expr(called("x", {colon()})), 0},
      {"a modechart after an if", Expr(ModechartEqnExpr(if_of("1"))), Expr(if_of("1")), 2},
      {"dottedEnum false first", NumbraFunctionCall(f, false, false, false, qdf::Range()),
       NumbraFunctionCall(f, false, true, false, qdf::Range()), 1},
      {"depth before name",
       RelativePathVariable(qdf::Positive<unsigned long>(1), qdf::NbId("z"), boost::none, qdf::Range()),
       RelativePathVariable(qdf::Positive<unsigned long>(2), qdf::NbId("a"), boost::none, qdf::Range()), 1},
      {"absent subscripts before empty ones",
       RelativePathVariable(qdf::Positive<unsigned long>(1), qdf::NbId("z"), boost::none, qdf::Range()),
       RelativePathVariable(qdf::Positive<unsigned long>(1), qdf::NbId("z"), ParenSubs({}, qdf::Range()), qdf::Range()),
       1},
      {"member steps by number",
       FullPathVariable(UniquePath{UniquePathElement(MemberPathElement(2))}, boost::none, boost::none, qdf::Range()),
       FullPathVariable(UniquePath{UniquePathElement(MemberPathElement(10))}, boost::none, boost::none, qdf::Range()),
       1},
      {"operator type first", OpExpr(OpExprType::UNARY_MINUS, number("1"), qdf::Range()),
       OpExpr(OpExprType::UNARY_PLUS, number("2"), qdf::Range()), 2},
  };
  for (CompareCase const& c : cases) {
    EXPECT_EQ(compare(c.a, c.b), c.expected) << c.what;
    EXPECT_EQ(c.a == c.b, c.expected == 0) << c.what;
    if (c.expected == 0) {
      // Equal values must hash alike. Unequal ones are not checked, since different values may
      // collide.
      EXPECT_EQ(hash_value(c.a), hash_value(c.b)) << c.what;
    }
  }
}

TEST(FamilyCompare, SubscriptSequences) {
  std::vector<Subscript> const none;
  std::vector<Subscript> const oneColon{colon()};
  std::vector<Subscript> const one{sub("1")};
  std::vector<Subscript> const oneTwo{sub("1"), sub("2")};
  auto const seq = [](std::vector<Subscript> const& a, std::vector<Subscript> const& b) {
    // Takes two iterator pairs, so the lists may differ in length; the one that ends first while
    // all before it is equal orders first.
    return compare_subscript_sequences(a.begin(), a.end(), b.begin(), b.end());
  };
  EXPECT_EQ(seq(none, none), 0);
  // The colons carry different locations, which take no part in the order.
  EXPECT_EQ(seq(oneColon, std::vector<Subscript>{Subscript(Subscript::COLON, at(7, 7))}), 0);
  EXPECT_EQ(seq(oneColon, one), 1);
  EXPECT_EQ(seq(one, oneColon), 2);
  EXPECT_EQ(seq(one, oneTwo), 1);
  EXPECT_EQ(seq(oneTwo, one), 2);
  // A strict order must not place a value before its equal.
  EXPECT_FALSE(colon() < colon());
}

TEST(FamilyCompare, EquationItems) {
  EqnItem const expression(number("1"));
  EqnItem const asserted(assertion("1"));
  // Both items are built from the number 1, so only the kind of item can decide here.
  EXPECT_EQ(compare(expression, asserted), 1);
  EXPECT_EQ(compare(asserted, expression), 2);
  // Without an action before with one; with both, the actions decide.
  EXPECT_EQ(compare(EqnItem(assertion("1")), EqnItem(assertion("1", number("2")))), 1);
  EXPECT_EQ(compare(EqnItem(assertion("1", number("3"))), EqnItem(assertion("1", number("2")))), 2);
  EXPECT_EQ(compare(EqnItem(assertion("1", number("2"))), EqnItem(assertion("1", number("2")))), 0);
  // Wrapping an expression in an item changes its hash, so an item and its bare expression are not
  // interchangeable as hash keys.
  EXPECT_NE(hash_value(expression), hash_value(Expr(number("1"))));
}

// Subscripts in subscripts and assert items in predicates, 40 deep (more
// than brackets nest in text): the comparison walks each level once, not
// once per relation it answers from.
TEST(FamilyCompare, NestedSubscriptsAndAssertionsCompareInOneWalk) {
  // If each level were walked twice, once for == and once for <, 40 levels would cost 2^40, about
  // 1.1e12, visits at the bottom. A regression would therefore show as a test that does not
  // finish.
  constexpr int levels = 40;
  auto const subscripts = [](char const* innermost) {
    Expr e = number(innermost);
    // Wraps the previous expression as the only subscript of a new a(...), so two results differ
    // only in the innermost number and the comparison must descend through all levels.
    for (int i = 0; i < levels; ++i) e = called("a", {Subscript(e)});
    return e;
  };
  EXPECT_EQ(compare(subscripts("2"), subscripts("1")), 2);
  EXPECT_EQ(compare(subscripts("1"), subscripts("2")), 1);
  EXPECT_EQ(compare(subscripts("1"), subscripts("1")), 0);
  auto const assertions = [](char const* innermost) {
    EqnAssertion a = assertion(innermost);
    // Each round puts the previous assertion into an if-expression that becomes the predicate of
    // the next, so the path down alternates between items and expressions.
    for (int i = 0; i < levels; ++i)
      a = EqnAssertion(IfExpr(number("1"), {EqnItem(a)}, {EqnItem(number("0"))}, {}, qdf::Range()),
                       EqnAssertion::NoMessage{}, boost::none, qdf::Range());
    return EqnItem(a);
  };
  EXPECT_EQ(compare(assertions("2"), assertions("1")), 2);
  EXPECT_EQ(compare(assertions("1"), assertions("2")), 1);
  EXPECT_EQ(compare(assertions("1"), assertions("1")), 0);
}

// Subscripts and assert items compare as their == and < order them.
TEST(FamilyCompare, SubscriptsAndAssertionsCompareAsTheirOperatorsOrder) {
  auto const expect_agreeing = [](auto const& items) {
    for (auto const& a : items)
      for (auto const& b : items) {
        // Derives the expected number from the operators alone. The value 3 stands for a pair that
        // neither == nor < relates. Every pair is taken in both orders, and each element also
        // meets itself.
        int const expected = a == b ? 0 : a < b ? 1 : b < a ? 2 : 3;
        EXPECT_EQ(compare(a, b), expected);
      }
  };
  // The last two nest a colon and an expression one level down, where the order must be the same
  // as at the top.
  expect_agreeing(std::vector<Subscript>{colon(), sub("1"), sub("2"), Subscript(Expr(called("a", {colon()}))),
                                         Subscript(Expr(called("a", {sub("1")})))});
  expect_agreeing(std::vector<EqnAssertion>{
      assertion("1"), assertion("2"), assertion("1", number("2")), assertion("1", number("3")),
      EqnAssertion(number("1"), EqnAssertion::PreformattedMessage(qdf::MessageId(), u"t"), boost::none,
                   qdf::Range())});
}

TEST(FamilyCompare, InvalidIndexRaises) {
  Expr broken = number("1");
  detail::TaggedUnionTestHook::setIndex(broken, 24);
  EXPECT_THROW(hash_value(broken), std::logic_error);
  // Both sides are the same object, so this also shows that identity is not taken as a shortcut
  // past the index check.
  EXPECT_THROW(compare(broken, broken), std::logic_error);
  EXPECT_THROW(static_cast<void>(broken == broken), std::logic_error);
  EXPECT_THROW(strip_annotation_inplace(broken), std::logic_error);
  // Different indices order before any visit.
  EXPECT_EQ(compare(Expr(), broken), 1);
  // Restores the index of the number literal, so that the destructor of broken releases its node.
  detail::TaggedUnionTestHook::setIndex(broken, 2);
}

TEST(FamilyCompare, ValuesFromTheValueLibraryAgree) {
  ConcreteValueExpr const a(value(), span(1, 0, 1));
  ConcreteValueExpr const b(value(), span(2, 0, 1));
  EXPECT_EQ(compare(a, b), 0);
  EXPECT_TRUE(a == b);
  EXPECT_EQ(hash_value(a), hash_value(b));
  EXPECT_TRUE(equal_ignore_annotation(a, b));
}

}  // namespace
}  // namespace ast_test
