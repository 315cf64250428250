/*
 * Checks unit values of type Expr, which are built from Factors, a set of symbols with their
 * exponents. The helper unit() parses a text into Factors and wraps them. The tests then confirm
 * that equality, compare, hash_value and the digest go by the factors and not by the spelling, so
 * that two ways to write one unit count as one value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <qdf/Compare.hpp>
#include <quant2/core/Expr.hpp>
#include <quant2/core/ExprString.hpp>
#include <quant2/core/ExprText.hpp>
#include <quant2/manager/UnitExpression.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using quant2::core::ContextGetter;
using quant2::core::Exponent;
using quant2::core::Expr;
using quant2::core::FactorMap;
using quant2::core::Factors;
using quant2::core::UnitId;

Expr unit(char const* text) { return Expr(ContextGetter(), quant2::core::parse_factors(text)); }

// Collects the digest bytes of a unit and also requires that they arrive in exactly one sink call.
std::string digest(Expr const& e) {
  std::string bytes;
  int calls = 0;
  qdf::DigestSink sink = [&](char const* data, unsigned long size) {
    bytes.append(data, size);
    ++calls;
  };
  quant2::core::incorporate_data(sink, e);
  EXPECT_EQ(calls, 1);
  return bytes;
}

TEST(UnitExpr, TheUnitOneHasNoFactors) {
  Expr const one{ContextGetter(), Factors()};
  EXPECT_TRUE(one.info().factors().empty());
  EXPECT_EQ(one.info().text(), "1");
  EXPECT_EQ(one, Expr(ContextGetter(), Factors(FactorMap())));
  EXPECT_EQ(one, static_cast<Expr>(quant_manager::UnitExpression(true)));
  // Cancelling leaves no factor behind, so m/m is the unit one itself.
  EXPECT_EQ(one, unit("m/m"));
  EXPECT_EQ(quant2::core::hash_value(one), 0u);
  EXPECT_EQ(digest(one), "1");
  EXPECT_FALSE(one == unit("m"));
  EXPECT_THROW(quant_manager::UnitExpression(false), std::invalid_argument);
}

TEST(UnitExpr, FactorsDropZeroExponentsAndCheckTheirSymbols) {
  // Zero exponents have to go, or m^0 and the unit one would be different values.
  EXPECT_TRUE(Factors(FactorMap{{UnitId("m"), Exponent(0)}}).empty());
  EXPECT_EQ(Factors(FactorMap{{UnitId("m"), Exponent(2)}, {UnitId("s"), Exponent(0)}}),
            quant2::core::parse_factors("m^2"));
  // A map can be filled by hand without the parser, so Factors has to refuse bad symbols itself.
  EXPECT_THROW(Factors(FactorMap{{UnitId("2m"), Exponent(1)}}), quant2::core::InvalidUnitExpression);
  EXPECT_THROW(Factors(FactorMap{{UnitId(""), Exponent(1)}}), quant2::core::InvalidUnitExpression);
  // Its magnitude would not read back.
  EXPECT_THROW(Factors(FactorMap{{UnitId("m"), Exponent(INT_MIN)}}), quant2::core::InvalidUnitExpression);
}

TEST(UnitExpr, SpellingsOfOneUnitAreOneValue) {
  Expr const a = unit("kg*m/s^2");
  Expr const b = unit("m*kg/(s*s)");
  EXPECT_EQ(a, b);
  EXPECT_EQ(quant2::core::compare(a, b), qdf::compare_equal);
  EXPECT_EQ(quant2::core::hash_value(a), quant2::core::hash_value(b));
  EXPECT_EQ(digest(a), "kg*m/s^2");
  EXPECT_EQ(digest(b), digest(a));
}

TEST(UnitExpr, OrderIsTotalAndAgreesWithEqualityAndHash) {
  std::vector<Expr> units;
  // m*s and s*m spell one unit, so the a == b branch below also runs for two values that were
  // built separately.
  for (char const* text : {"1", "m", "m^2", "m^-1", "m^(1/2)", "kg", "kg*m", "A", "s^-2", "m/s", "a", "m*s", "s*m"})
    units.push_back(unit(text));
  for (Expr const& a : units)
    for (Expr const& b : units) {
      int const ab = quant2::core::compare(a, b);
      int const ba = quant2::core::compare(b, a);
      EXPECT_EQ(ab == qdf::compare_equal, a == b) << a.info().text() << " vs " << b.info().text();
      // With 1 for less and 2 for greater, 3 - ba swaps the two: if b against a gives 2, a against
      // b has to give 1. Equal has to be equal both ways.
      EXPECT_EQ(ab, ba == qdf::compare_equal ? ba : 3 - ba) << a.info().text() << " vs " << b.info().text();
      if (a == b) {
        EXPECT_EQ(quant2::core::hash_value(a), quant2::core::hash_value(b));
      }
    }
  auto const less = [](Expr const& a, Expr const& b) { return quant2::core::compare(a, b) == qdf::compare_less; };
  std::sort(units.begin(), units.end(), less);
  // Looks at each pair and not just at neighbours, so that an order that is not transitive shows
  // up: nothing later in the sorted list may be less than something earlier.
  for (std::size_t i = 0; i < units.size(); ++i)
    for (std::size_t j = i + 1; j < units.size(); ++j) EXPECT_FALSE(less(units[j], units[i]));
  // Symbols by their bytes, then exponents; fewer factors first.
  EXPECT_EQ(quant2::core::compare(unit("A"), unit("a")), qdf::compare_less);
  // Exponents compare by value: -1 is below 1/2.
  EXPECT_EQ(quant2::core::compare(unit("m^-1"), unit("m^(1/2)")), qdf::compare_less);
  EXPECT_EQ(quant2::core::compare(unit("kg"), unit("kg*m")), qdf::compare_less);
  EXPECT_EQ(quant2::core::compare(unit("1"), unit("A")), qdf::compare_less);
}

TEST(UnitExpr, ExprStringIsInternedText) {
  // The text is written from the factors, so s*m comes out in symbol order as m*s.
  quant2::core::ExprString const text(quant2::core::to_raw_expr(quant2::core::parse_factors("s*m")));
  EXPECT_EQ(text.view(), "m*s");
  EXPECT_EQ(text, quant2::core::ExprString(qdf::TableString("m*s")));
  EXPECT_EQ(text.hash(), qdf::TableString("m*s").hash());
}

}  // namespace
