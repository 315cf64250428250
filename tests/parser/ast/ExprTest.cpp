/*
 * Checks the tagged union Expr from the outside: its index and held type must agree, and get must
 * refuse any other type. Copies share a node, while moves hand it over and leave a null one
 * behind. one_of_each_kind supplies a list in which position equals index, so a loop over it
 * reaches every alternative. TaggedUnionTestHook forges an index to show how copies, visits and
 * destructors treat a value no alternative matches, and NodeAccess exposes null nodes, shared
 * records and use counts.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "AstHelpers.hpp"

namespace {

using namespace ast_test;
using detail::TaggedUnionTestHook;

// Calls check.template operator()<T, i>() for every alternative T of Expr
// with its index i.
template <class Check, class... Kinds>
void for_each_kind(Check check, detail::TaggedUnion<Kinds...> const*) {
  // The comma fold runs left to right, so index counts the alternatives in declaration order. The
  // pointer parameter serves only to deduce Kinds and may be null.
  std::uint64_t index = 0;
  (check.template operator()<Kinds>(index++), ...);
}

TEST(Expr, EveryKindHoldsItsIndex) {
  auto const kinds = one_of_each_kind();
  // These must be assertions that stop the test, because the loops below index kinds without a
  // bounds check.
  ASSERT_EQ(kinds.size(), 24u);
  ASSERT_EQ(Expr::alternative_count, 24u);
  for_each_kind(
      [&kinds]<class Kind>(std::uint64_t index) {
        EXPECT_EQ(kinds[index].id(), index);
        EXPECT_EQ(Expr::index_of<Kind>, index);
        EXPECT_NO_THROW(kinds[index].get<Kind>()) << index;
        for (std::uint64_t other = 0; other < kinds.size(); ++other)
          if (other != index) {
            EXPECT_THROW(kinds[other].get<Kind>(), qdf::BadGet) << index << " " << other;
          }
      },
      static_cast<Expr const*>(nullptr));
}

TEST(Expr, TheDefaultHoldsATimeWithAnEmptyRange) {
  Expr const e;
  EXPECT_EQ(e.id(), 0u);
  EXPECT_EQ(e.get<Time>().range(), qdf::Range());
  // The temporary lives until the end of the full expression, so both objects exist at once and
  // differing addresses prove that defaults share no Time.
  EXPECT_NE(&Expr().get<Time>(), &e.get<Time>());
}

TEST(Expr, GetOnAnotherKindNamesTheWantedType) {
  try {
    number("1").get<Variable>();
    // FAIL returns from the test, so when the first get does not throw, the second half is not
    // run.
    FAIL();
  } catch (qdf::BadGet const& e) {
    EXPECT_EQ(e.wantedType(), "veltrix::compiler::core::Variable");
    EXPECT_NE(std::string(e.what()).find("veltrix::compiler::core::Variable"), std::string::npos);
  }
  try {
    Expr(variable("v")).get<CharacterVectorLiteral>();
    FAIL();
  } catch (qdf::BadGet const& e) {
    EXPECT_NE(e.wantedType().find("veltrix::compiler::core::Literal<"), std::string::npos) << e.wantedType();
    EXPECT_NE(e.wantedType().find("CharacterVectorOutputter"), std::string::npos) << e.wantedType();
  }
}

TEST(Expr, AnImpossibleIndexIsRefusedByCopyAndEveryVisit) {
  Expr e = OpExpr(OpExprType::NOT, number("1"), qdf::Range());
  // Valid indices run from 0 to 23, so 24 is the first impossible one.
  TaggedUnionTestHook::setIndex(e, 24);
  // Copying reports "bad visit" while visiting reports "invalid visit"; the two messages tell
  // which path refused the index.
  expect_logic_error([&] { Expr copy(e); }, "bad visit");
  {
    // A move never throws: the target takes the impossible index alone.
    Expr moved(std::move(e));
    // The destructor of moved also runs with index 24 when this block ends.
    expect_logic_error([&] { expr_range(moved); }, "invalid visit");
  }
  expect_logic_error(
      [&] {
        Expr target;
        target = e;
      },
      "bad visit");
  expect_logic_error([&] { expr_range(e); }, "invalid visit");
  expect_logic_error([&] { expr_precedence(e); }, "invalid visit");
  expect_logic_error([&] { e.visit([](auto const&) {}); }, "invalid visit");
  // Index 24 is not the index of OpExpr, so get answers with its ordinary mismatch error although
  // the operator is still stored.
  EXPECT_THROW(e.get<OpExpr>(), qdf::BadGet);
  // The move left the operator in place.
  TaggedUnionTestHook::setIndex(e, 12);
  // With index 12 back, e is an OpExpr again, and its destructor releases the node it would
  // otherwise skip.
  EXPECT_EQ(e.get<OpExpr>().numOfOperands(), 1u);
}

TEST(Expr, DestroyingAnImpossibleIndexReleasesNothing) {
  Expr holder = variable("v");
  // The node moves to taken before the index is forged, so a destructor that skips the storage of
  // holder leaks nothing.
  Expr const taken(std::move(holder));
  // `holder` keeps index 4 over a null node; with an impossible index its
  // destructor must not touch the storage at all.
  TaggedUnionTestHook::setIndex(holder, 99);
  EXPECT_EQ(taken.get<Variable>().id().id(), qdf::NbId("v"));
}

TEST(Expr, AMovedFromValueMayBeAssignedAndDestroyed) {
  Expr a = OpExpr(OpExprType::UNARY_MINUS, number("1"), qdf::Range());
  Expr b(std::move(a));
  EXPECT_EQ(b.get<OpExpr>().numOfOperands(), 1u);
  // The moved-from value keeps its index, so get still succeeds and yields a null node.
  EXPECT_TRUE(detail::NodeAccess::isNull(a.get<OpExpr>()));
  // Assigns another kind over a null node; the assignment below at b covers the same kind.
  a = number("5");
  EXPECT_EQ(a.get<NumberLiteral>().value().view(), "5");
  Expr c = std::move(b);
  b = c;
  EXPECT_TRUE(detail::NodeAccess::sameRecord(b.get<OpExpr>(), c.get<OpExpr>()));
}

TEST(Expr, ConvertingTakesTheNodeOverAndCopyingShares) {
  Variable v = variable("x");
  Expr const shared(v);
  EXPECT_EQ(detail::NodeAccess::useCount(v), 2u);
  // The move passes on the reference of v instead of adding one: the count was 2 for v and shared,
  // and stays 2 for shared and taken.
  Expr const taken(std::move(v));
  EXPECT_TRUE(detail::NodeAccess::isNull(v));
  EXPECT_TRUE(detail::NodeAccess::sameRecord(shared.get<Variable>(), taken.get<Variable>()));
  EXPECT_EQ(detail::NodeAccess::useCount(taken.get<Variable>()), 2u);
}

TEST(Expr, RangeLocationAndLineOfEveryKind) {
  auto const kinds = one_of_each_kind();
  // Time and EndIndex take their tokens' ranges ("time" at line 0, "end" at
  // line 1); every other kind was given span(index, 0, 1), the transition
  // through its expression and the modechart equation through its
  // if-expression.
  EXPECT_EQ(expr_range(kinds[0]), qdf::Range(at(0, 0), at(0, 4)));
  EXPECT_EQ(expr_range(kinds[1]), qdf::Range(at(1, 0), at(1, 3)));
  // Each kind sits on a line equal to its index, so a visit that reached the wrong alternative
  // would show as a wrong line.
  for (std::size_t index = 2; index < kinds.size(); ++index) {
    EXPECT_EQ(expr_range(kinds[index]), span(index, 0, 1)) << index;
    EXPECT_EQ(expr_location(kinds[index]), at(index, 0)) << index;
    EXPECT_EQ(expr_line(kinds[index]), index) << index;
  }
}

TEST(Expr, OnlyOperatorsHaveAPrecedence) {
  auto const kinds = one_of_each_kind();
  for (std::size_t index = 0; index < kinds.size(); ++index)
    EXPECT_EQ(expr_precedence(kinds[index]), index == Expr::index_of<OpExpr> ? 2u : 0u) << index;
  // Precedence depends on the operator type: OROR gives 10, while DER gives 0 although it is an
  // OpExpr. A result of 0 therefore does not prove that the value is no operator.
  EXPECT_EQ(expr_precedence(OpExpr(OpExprType::OROR, number("1"), number("2"), qdf::Range())), 10u);
  EXPECT_EQ(expr_precedence(OpExpr(OpExprType::DER, variable("x"), qdf::Range())), 0u);
}

}  // namespace
