/*
 * Checks the narrowing of UTF-16 text to seven-bit strings and the lowering of ASCII capitals.
 * Refused text must come back whole as the exception's single argument.
 */
#include <gtest/gtest.h>

#include <exception>
#include <qdf/AsciiString.hpp>
#include <qdf/Text.hpp>
#include <string>

namespace {

using qdf::detail::AsciiStringCheck;

TEST(AsciiStringCheck, NarrowsSevenBitTextAndRefusesAnythingElse) {
  EXPECT_TRUE(AsciiStringCheck::valid(u""));
  EXPECT_TRUE(AsciiStringCheck::valid(u"m/s^2 \x7f"));
  EXPECT_EQ(AsciiStringCheck::make(u"kg*m").str(), "kg*m");
  // U+0161 has the low byte 0x61, the letter a, so a check made after cutting to eight bits would
  // miss it. U+0080 is the first value out of range, and the last text ends in a lone surrogate.
  for (std::u16string const bad : {u"\u0161m", u"m\u0080", u"\u00e9", u"a\xd800"}) {
    EXPECT_FALSE(AsciiStringCheck::valid(bad));
    try {
      AsciiStringCheck::make(bad);
      ADD_FAILURE() << "no exception";
    } catch (qdf::NotAscii const& e) {
      // Callers catch it as any standard exception.
      std::exception const& standard = e;
      EXPECT_NE(standard.what(), nullptr);
      ASSERT_EQ(e.message().arguments().size(), 1u);
      EXPECT_EQ(std::get<std::u16string>(e.message().arguments()[0]), bad);
    }
  }
}

TEST(Lower, LowersCapitalLettersOnly) {
  EXPECT_EQ(qdf::lower("INF"), "inf");
  // The characters @, [, ` and { sit right next to the letter ranges, so a bound off by one would
  // show here.
  EXPECT_EQ(qdf::lower("NaN_9@[`{Z"), "nan_9@[`{z");
  // Bytes above 0x7f pass through unchanged, which keeps UTF-8 sequences whole.
  EXPECT_EQ(qdf::lower("\xc3\x89"), "\xc3\x89");
  EXPECT_EQ(qdf::lower(""), "");
}

}  // namespace
