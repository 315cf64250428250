/*
 * Checks the text form of units in both directions. CheckExprString accepts a text and gives it
 * back unchanged or throws, parse_factors turns a text into factors, and to_raw_expr writes
 * factors in one canonical form. The accepted table serves two tests: one compares with the
 * expected canonical text, the other feeds that text back in.
 */
#include <gtest/gtest.h>

#include <quant2/core/ExprText.hpp>
#include <string>
#include <string_view>

namespace {

using namespace std::string_view_literals;
using quant2::core::InvalidUnitExpression;
using quant2::core::parse_factors;
using quant2::core::to_raw_expr;
using quant2::core::detail::CheckExprString;

// Accepted texts with the canonical text of the factors they spell.
struct Spelling {
  char const* text;
  char const* canonical;
};
// Canonical text sorts symbols by their bytes, merges repeated ones, reduces fractions and writes
// negative exponents as divisors. For 1/(s*A) this gives 1/A/s, since A sorts before s and each
// divisor gets a slash of its own.
Spelling const accepted[] = {
    {"m", "m"},
    {"1", "1"},
    {"m/s", "m/s"},
    {"kg*m^2/s^2", "kg*m^2/s^2"},
    {"N*m", "N*m"},
    {"s*m", "m*s"},
    {"m*m", "m^2"},
    {"m/m", "1"},
    {"1/s", "1/s"},
    {"s^-1", "1/s"},
    {"m^0", "1"},
    {"1^3", "1"},
    {"m^(1/2)", "m^(1/2)"},
    {"m^(-3/2)", "1/m^(3/2)"},
    {"m^(2/4)", "m^(1/2)"},
    {"m^(4/2)", "m^2"},
    {"m^(-2)", "1/m^2"},
    {"(m/s)^2", "m^2/s^2"},
    {"(m^(1/2))^2", "m"},
    {"1/(s*A)", "1/A/s"},
    {"m/s/s", "m/s^2"},
    {"m/(s/kg)", "kg*m/s"},
    {"((m))", "m"},
    {" m * s ^ 2 ", "m*s^2"},
    {"m ^ ( 1 / 3 )", "m^(1/3)"},
    {"degC", "degC"},
    {"mm_Hg*A2", "A2*mm_Hg"},
    {"m^2147483647", "m^2147483647"},
    {"m^-2147483647", "1/m^2147483647"},
};

TEST(UnitText, CheckGivesAcceptedTextsBackUnchanged) {
  for (Spelling const& s : accepted) {
    EXPECT_EQ(CheckExprString(s.text), s.text);
    EXPECT_EQ(to_raw_expr(parse_factors(s.text)), s.canonical) << s.text;
  }
}

TEST(UnitText, CanonicalTextPassesTheCheckAndReadsBackToEqualFactors) {
  for (Spelling const& s : accepted) {
    std::string const canonical = to_raw_expr(parse_factors(s.text));
    EXPECT_EQ(CheckExprString(canonical), canonical);
    EXPECT_EQ(parse_factors(canonical), parse_factors(s.text)) << s.text;
  }
}

TEST(UnitText, RejectsWhatIsNoUnitExpression) {
  // The sv suffix keeps the length, so the text with a null byte inside is tested whole. The last
  // four entries go beyond the range of int: (m^65536)^65536, for instance, would need the
  // exponent 2^32.
  std::string_view const rejected[] = {
      ""sv,
      " "sv,
      "2"sv,
      "10"sv,
      "1.0"sv,
      "1m"sv,
      "m s"sv,
      "*m"sv,
      "m*"sv,
      "m**s"sv,
      "m/"sv,
      "m^"sv,
      "m^1.5"sv,
      "m^+2"sv,
      "m^2^3"sv,
      "m^(1/0)"sv,
      "m^(1/2"sv,
      "m^1/2)"sv,
      "m)"sv,
      "(m"sv,
      "()"sv,
      "m^(2/-3)"sv,
      "m^(a)"sv,
      "_m"sv,
      "9m"sv,
      "m-s"sv,
      "m^- "sv,
      "m^(1//2)"sv,
      "'m'"sv,
      "m\xc2\xb0"sv,
      "m\n"sv,
      "m\0s"sv,
      "m^2147483648"sv,
      "m^2147483647*m"sv,
      "(m^65536)^65536"sv,
      "m^(1/2147483647)*m^(1/2147483646)"sv,
  };
  for (std::string_view const text : rejected) {
    std::string const spelled(text);
    // The exception is caught by hand because its contents matter: the first message argument has
    // to be the refused text in full, null byte included.
    try {
      CheckExprString(spelled);
      ADD_FAILURE() << "accepted \"" << spelled << '"';
    } catch (InvalidUnitExpression const& e) {
      EXPECT_EQ(e.message().id(), "quadrel:quant2:core:InvalidUnitExpression");
      EXPECT_EQ(std::get<std::string>(e.message().arguments().at(0)), spelled);
    }
  }
}

TEST(UnitText, NestingCostsNoStack) {
  // A parser that calls itself for each parenthesis would be likely to run out of stack at this
  // depth. The unclosed text below has to end in the ordinary exception as well.
  std::size_t const depth = 200000;
  std::string const deep = std::string(depth, '(') + "m" + std::string(depth, ')') + "^2";
  EXPECT_EQ(to_raw_expr(parse_factors(deep)), "m^2");
  EXPECT_THROW(parse_factors(std::string(depth, '(') + "m"), InvalidUnitExpression);
}

}  // namespace
