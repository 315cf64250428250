// GCC 12 reports false uninitialised uses inside <regex> in optimised builds.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>
#include <regex>
#include <string>
#include <vald2/core/ValueText.hpp>
#include <vald2/core/ValueTokensToValue.hpp>

#include "ValueSamples.hpp"

namespace {

using kerv::core::ArraySize;
using vald2::core::NumericValueToken;
using vald2::core::StringValueToken;
using vald2::core::Value;
using vald2::core::ValueToken;
using vald2_test::make_value;
using vald2_test::same_value;

constexpr double inf = std::numeric_limits<double>::infinity();
double const nan = std::numeric_limits<double>::quiet_NaN();

// What the builder hands the converter for the printed arguments of
// concrete_value__(...): a quoted text becomes a string token of what lies
// between the quotes, anything else a numeric token of its text.
std::vector<ValueToken> as_builder_reads(std::vector<std::string> const& printed) {
  std::vector<ValueToken> tokens;
  for (std::string const& text : printed)
    if (text.size() >= 2 && text.front() == '\'' && text.back() == '\'')
      tokens.push_back(StringValueToken(text.substr(1, text.size() - 2)));
    else
      tokens.push_back(NumericValueToken(text));
  return tokens;
}

// Gives one text per token, so a test can check each argument before it is joined or read back.
std::vector<std::string> printed(Value const& value) {
  std::vector<std::string> out;
  for (ValueToken const& token : vald2::core::value_to_value_tokens(value))
    out.push_back(vald2::core::as_numbra(token));
  return out;
}

std::string joined(std::vector<std::string> const& parts) {
  std::string out;
  for (std::string const& part : parts) out += (out.empty() ? "" : ",") + part;
  return out;
}

// Minus signs, then one number token of the scanner, or inf or nan.
bool reads_as_a_number(std::string const& text) {
  // Built once and reused, as the round trips call this for each unquoted text. The match covers
  // the whole text: "1." and ".5" pass, a leading plus sign does not.
  static std::regex const number(R"(-*((([0-9]+(\.[0-9]*)?)|\.[0-9]+)([eEdD][+-]?[0-9]+)?|inf|nan))");
  return std::regex_match(text, number);
}

// Sends the value through its printed text and not through the tokens directly, so whatever the
// text loses shows up as a difference. The result is empty when the converter declines the tokens.
boost::optional<Value> read_back(Value const& value) {
  std::vector<std::string> const texts = printed(value);
  for (std::string const& text : texts) {
    // Quoted texts, such as the type and the unit, are exempt. Reading the first character
    // requires that no printed text is empty.
    if (text.front() != '\'') {
      EXPECT_TRUE(reads_as_a_number(text)) << text;
    }
  }
  return vald2::core::ValueTokensToValue()(as_builder_reads(texts));
}

std::vector<ArraySize> const& shapes() {
  // Covers scalars, rows, columns, matrices, arrays of three dimensions, and shapes with a zero in
  // one or more places, where no elements are printed and the shape alone must survive.
  static std::vector<ArraySize> const all = {{1, 1}, {1, 3}, {3, 1},    {2, 3},    {3, 5},    {0, 0},
                                             {0, 3}, {3, 0}, {2, 2, 2}, {2, 1, 3}, {1, 1, 2}, {2, 0, 2}};
  return all;
}

// Tries three units with twelve shapes, 36 round trips a call. Smaller shapes use only the first
// elements, larger ones repeat the list.
template <class T>
void expect_round_trip(std::vector<T> const& elements) {
  for (char const* unit : {"1", "m/s^2", "kg^(1/2)*A"})
    for (ArraySize const& shape : shapes()) {
      Value const value = make_value(shape, elements, unit);
      auto const back = read_back(value);
      // Stops before an empty result is dereferenced. It leaves this helper only, so the caller
      // goes on with its next list of elements.
      ASSERT_TRUE(back) << joined(printed(value));
      EXPECT_TRUE(same_value(*back, value)) << joined(printed(value));
    }
}

TEST(ValueText, PrintedValuesReadBackEqual) {
  // The list has 15 elements, so the 3 by 5 shape holds each of them exactly once. Smaller shapes
  // miss the later ones; keep a shape large enough when adding to the list.
  expect_round_trip(std::vector<double>{0.0, -0.0, 1.5, -2.25, inf, -inf, nan, 1e300, 5e-324, 0.1, DBL_MAX, -1e-310,
                                        123456789.125, 1e21, 1e16});
  expect_round_trip(std::vector<int>{std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), -1, 0, 42});
  expect_round_trip(std::vector<unsigned long>{0, (1ul << 53) + 1, ~0ul, 1ul << 63, 9007199254740993});
  expect_round_trip(std::vector<bool>{true, false, true});
}

TEST(ValueText, BigIntegersAndSignedZeroReadBackExactly) {
  // 9007199254740993 is 2^53 + 1, which a detour through double would round to 9007199254740992.
  auto const big = read_back(make_value(ArraySize{1, 2}, std::vector<unsigned long>{9007199254740993, ~0ul}));
  ASSERT_TRUE(big);
  // Taking the array out by its element type also checks that type: std::get throws if the
  // integers came back as anything else.
  auto const& integers = std::get<kerv::core::Array<unsigned long>>(big->data().data());
  EXPECT_EQ(integers.x()[0], 9007199254740993u);
  EXPECT_EQ(integers.x()[1], ~0ul);

  auto const zero = read_back(make_value(ArraySize{1, 1}, std::vector<double>{-0.0}));
  ASSERT_TRUE(zero);
  // The sign bit is tested because -0.0 == 0.0 holds and would hide a lost sign.
  EXPECT_TRUE(std::signbit(std::get<kerv::core::Array<double>>(zero->data().data()).x()[0]));
}

TEST(ValueText, TokensSpellTypeUnitShapeAndElements) {
  // The order is type, unit, number of dimensions, each dimension, then the elements. Here 2,1,2
  // means two dimensions, 1 by 2. The unit is printed in a normal form, so s*m comes out as m*s.
  EXPECT_EQ(joined(printed(make_value(ArraySize{1, 2}, std::vector<double>{0.5, -inf}, "s*m"))),
            "'double','m*s',2,1,2,0.5,-inf");
  EXPECT_EQ(joined(printed(make_value(ArraySize{2, 1, 2}, std::vector<int>{-3, 4}))), "'int32','1',3,2,1,2,-3,4,-3,4");
  EXPECT_EQ(joined(printed(make_value(ArraySize{1, 1}, std::vector<bool>{true}))), "'boolean','1',2,1,1,1");
  // The text is wrapped in quotes as it stands; its inner quotes are not doubled a second time.
  EXPECT_EQ(vald2::core::as_numbra(StringValueToken("it''s")), "'it''s'");
}

TEST(ValueText, ConverterDeclinesTokensThatSpellNoValue) {
  auto const number = [](char const* text) -> ValueToken { return NumericValueToken(text); };
  auto const quoted = [](char const* text) -> ValueToken { return StringValueToken(text); };
  // Puts a valid prefix for a 1 by 1 array without unit before the element, so a refusal can be
  // due only to the element or its type.
  auto const scalar = [&](char const* type, ValueToken element) {
    return std::vector<ValueToken>{quoted(type), quoted("1"), number("2"), number("1"), number("1"), element};
  };
  // The rows cover missing parts, an unknown type, a malformed unit, a wrong kind of token, too
  // few or too many elements, and bad dimensions. 4294967296 by 4294967296 makes 2^64 elements,
  // one more than a 64-bit count can hold. The integers lie one step outside their type's range or
  // are spelled with a fraction or exponent, which integer types refuse even for whole values such
  // as 1e3.
  std::vector<std::vector<ValueToken>> const declined = {
      {},
      {quoted("double")},
      {quoted("double"), quoted("1")},
      {quoted("float"), quoted("1"), number("2"), number("1"), number("1"), number("1")},
      {quoted("double"), quoted("m^"), number("2"), number("1"), number("1"), number("1")},
      {number("1"), quoted("1"), number("2"), number("1"), number("1"), number("1")},
      {quoted("double"), quoted("1"), number("2"), number("1"), number("1")},
      {quoted("double"), quoted("1"), number("2"), number("1"), number("1"), number("1"), number("2")},
      {quoted("double"), quoted("1"), number("2"), number("1.5"), number("1"), number("1")},
      {quoted("double"), quoted("1"), number("2"), number("4294967296"), number("4294967296"), number("1")},
      {quoted("double"), quoted("1"), number("99999999999999999999"), number("1")},
      {quoted("double"), quoted("1"), number("3"), number("1"), number("1")},
      scalar("int32", number("2147483648")),
      scalar("int32", number("-2147483649")),
      scalar("int32", number("1.0")),
      scalar("int32", number("1e3")),
      scalar("uint64", number("-1")),
      scalar("uint64", number("18446744073709551616")),
      scalar("uint64", number("9.007199254740993e15")),
      scalar("boolean", number("2")),
      scalar("double", number("2i")),
      scalar("double", number("1e400")),
      scalar("double", number("+1")),
      scalar("double", number("")),
      scalar("double", number("-")),
      scalar("double", quoted("1")),
  };
  for (auto const& tokens : declined) {
    // The texts serve the failure message alone; the converter receives the tokens themselves.
    std::vector<std::string> texts;
    for (auto const& token : tokens) texts.push_back(vald2::core::as_numbra(token));
    EXPECT_FALSE(vald2::core::ValueTokensToValue()(tokens)) << joined(texts);
  }
}

TEST(ValueText, ConverterReadsEveryNumberTextTheLanguageHas) {
  // Reads a single element as a 1 by 1 array and returns its user string. A refusal is reported
  // here and gives an empty string, so the comparison at the call fails too and nothing empty is
  // dereferenced.
  auto const element = [](char const* type, char const* text) {
    auto const value =
        vald2::core::ValueTokensToValue()({StringValueToken(type), StringValueToken("1"), NumericValueToken("2"),
                                           NumericValueToken("1"), NumericValueToken("1"), NumericValueToken(text)});
    EXPECT_TRUE(value) << text;
    return value ? vald2::core::to_user_string(*value) : u"";
  };
  // Minus signs cancel in pairs: two leave 3, three leave -3.
  EXPECT_EQ(element("double", "--3"), u"3");
  EXPECT_EQ(element("double", "---3"), u"-3");
  EXPECT_EQ(element("double", "1d3"), u"1000");
  EXPECT_EQ(element("double", "1."), u"1");
  EXPECT_EQ(element("double", ".5"), u"0.5");
  EXPECT_EQ(element("double", "2.5E-3"), u"0.0025");
  // The sign of a NaN is dropped, while that of an infinity is kept.
  EXPECT_EQ(element("double", "-nan"), u"nan");
  EXPECT_EQ(element("double", "-inf"), u"-inf");
  // The digits alone, 2147483648, exceed int32, so the range has to be judged together with the
  // sign.
  EXPECT_EQ(element("int32", "-2147483648"), u"int32(-2147483648)");
  EXPECT_EQ(element("int32", "--7"), u"int32(7)");
  // A minus sign is accepted for an unsigned type as long as the result is zero; -1 is declined.
  EXPECT_EQ(element("uint64", "-0"), u"uint64(0)");
  EXPECT_EQ(element("boolean", "1"), u"boolean(1)");
}

TEST(ValueText, UserStringsReadLikeTheLanguage) {
  struct Case {
    Value value;
    char16_t const* text;
  };
  // Elements are stored column by column: 1, 3, 2, 4 in a 2 by 2 array reads [1 2;3 4]. Three
  // dimensions are printed in storage order inside reshape. Empty arrays print as [] whatever
  // their shape, so this text, unlike the tokens, cannot be read back exactly. Doubles carry no
  // type name, and the unit 1 is left out.
  Case const cases[] = {
      {make_value(ArraySize{1, 1}, std::vector<double>{2.5}), u"2.5"},
      {make_value(ArraySize{2, 2}, std::vector<double>{1, 3, 2, 4}), u"[1 2;3 4]"},
      {make_value(ArraySize{1, 2}, std::vector<double>{nan, -inf}), u"[nan -inf]"},
      {make_value(ArraySize{0, 3}, std::vector<double>{0}), u"[]"},
      {make_value(ArraySize{3, 0}, std::vector<double>{0}), u"[]"},
      {make_value(ArraySize{1, 1}, std::vector<int>{-3}), u"int32(-3)"},
      {make_value(ArraySize{1, 2}, std::vector<bool>{true, false}), u"boolean([1 0])"},
      {make_value(ArraySize{1, 1}, std::vector<unsigned long>{~0ul}), u"uint64(18446744073709551615)"},
      {make_value(ArraySize{2, 2, 2}, std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8}),
       u"reshape([1 2 3 4 5 6 7 8],2,2,2)"},
      {make_value(ArraySize{1, 1}, std::vector<double>{2.5}, "m/s"), u"value(2.5, 'm/s')"},
      {make_value(ArraySize{1, 2}, std::vector<int>{1, 2}, "s^-1"), u"value(int32([1 2]), '1/s')"},
  };
  for (Case const& c : cases) EXPECT_EQ(vald2::core::to_user_string(c.value), c.text);
}

}  // namespace
