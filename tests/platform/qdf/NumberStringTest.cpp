/*
 * Checks the grammar of number texts, their conversion to double and the way back from a double to
 * text. NumberStringCheck decides what is valid and makes a NumberString that keeps its spelling,
 * which number() turns into a value. The constructor from double has to produce a text that passes
 * the same check and reads back to the same value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <qdf/NumberString.hpp>
#include <string>

namespace {

using qdf::NumberString;
using qdf::detail::NumberStringCheck;

TEST(NumberString, CheckAcceptsEveryScannerNumberAndALeadingMinus) {
  for (char const* good : {"0", "12", "1.", ".5", "1.5", "1d3", "1D-3", "2.5e-3j", "1E+10", "1i", "3j", "-1", "-.5",
                           "-2.5e-3j", "007", "1.e3"})
    EXPECT_TRUE(NumberStringCheck::valid(std::string_view(good))) << good;
  // There must be a digit before or after the point, an exponent needs digits of its own, and at
  // most one i or j may follow. A leading plus, blanks, hex and the words inf and nan are refused.
  for (char const* bad : {"", "-", ".", "-.", "e3", "1e", "1e+", "1.2.3", "+1", "--1", " 1", "1 ", "1x", "0x1F", "inf",
                          "nan", "1ij", "1e3.5", "1,5"})
    EXPECT_FALSE(NumberStringCheck::valid(std::string_view(bad))) << bad;
  EXPECT_TRUE(NumberStringCheck::valid(std::u16string_view(u"2.5e-3j")));
  // U+0661 is a decimal digit in Unicode but not in ASCII, so it does not count.
  EXPECT_FALSE(NumberStringCheck::valid(std::u16string_view(u"1\u0661")));
}

TEST(NumberString, MakeKeepsTheTextAsWrittenOrThrows) {
  EXPECT_EQ(NumberStringCheck::make(std::u16string_view(u"1d3")).view(), "1d3");
  EXPECT_EQ(NumberStringCheck::make(std::string_view("2.5e-3j")),
            NumberStringCheck::make(std::u16string_view(u"2.5e-3j")));
  EXPECT_THROW(NumberStringCheck::make(std::string_view("1e")), qdf::InvalidNumberString);
  try {
    NumberStringCheck::make(std::u16string_view(u"x1"));
    // Reached only if make returns instead of throwing; the try block gives access to the message
    // id, which a plain EXPECT_THROW would not check.
    FAIL();
  } catch (qdf::InvalidNumberString const& e) {
    EXPECT_EQ(e.message().id(), "quadrel:qdf:InvalidNumberString");
  }
}

TEST(NumberString, NumberReadsEveryFormWithoutTheLocale) {
  struct Case {
    char const* text;
    double value;
  };
  // A d or D marks an exponent just as e does, and a trailing i or j does not change the value:
  // 2.5e-3j reads as 0.0025. Leading zeros do not mean octal.
  Case const cases[] = {{"12", 12.0},    {"1.", 1.0},         {".5", 0.5},  {"1d3", 1000.0},
                        {"1D-3", 0.001}, {"2.5e-3j", 0.0025}, {"4i", 4.0},  {"-1.5", -1.5},
                        {"1E+2", 100.0}, {"0.1", 0.1},        {"007", 7.0}, {"1.e1", 10.0}};
  for (auto const& c : cases) EXPECT_EQ(NumberStringCheck::make(std::string_view(c.text)).number(), c.value) << c.text;
}

TEST(NumberString, NumberOverflowsToAnInfinityAndUnderflowsToZero) {
  double const inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(NumberStringCheck::make(std::string_view("1e400")).number(), inf);
  // The exponent itself is too large for a 64-bit integer, yet the result is still an infinity
  // with the sign of the text.
  EXPECT_EQ(NumberStringCheck::make(std::string_view("-1d999999999999999999999")).number(), -inf);
  EXPECT_EQ(NumberStringCheck::make(std::string(400, '9')).number(), inf);
  EXPECT_EQ(NumberStringCheck::make(std::string_view("1e-400")).number(), 0.0);
  // This text has no exponent; its digits alone spell 1e-401, below the smallest denormal.
  EXPECT_EQ(NumberStringCheck::make("0." + std::string(400, '0') + "1").number(), 0.0);
  double const negativeZero = NumberStringCheck::make(std::string_view("-1e-999")).number();
  EXPECT_EQ(negativeZero, 0.0);
  // -0.0 equals 0.0, so the sign needs a check of its own.
  EXPECT_TRUE(std::signbit(negativeZero));
  EXPECT_EQ(NumberStringCheck::make("0.000" + std::string(500, '0')).number(), 0.0);
}

TEST(NumberString, FromADoubleGivesTheShortestTextThatReadsBack) {
  // 5e-324 is the smallest denormal, and near 123456789012345678 neighbouring doubles are 16
  // apart.
  for (double value : {0.0, 1.0, -2.5, 0.1, 1e300, 5e-324, 123456789012345678.0}) {
    NumberString const text(value);
    EXPECT_TRUE(NumberStringCheck::valid(text.view())) << text.view();
    EXPECT_EQ(text.number(), value) << text.view();
  }
  EXPECT_EQ(NumberString(3.0).view(), "3");
  EXPECT_THROW(NumberString(std::numeric_limits<double>::infinity()), qdf::InvalidNumberString);
  EXPECT_THROW(NumberString(std::nan("")), qdf::InvalidNumberString);
}

}  // namespace
