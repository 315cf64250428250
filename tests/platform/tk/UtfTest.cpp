/*
 * Checks the conversions between UTF-8 and UTF-16 and the extraction of a path's stem against
 * literal results. Malformed text must still convert, with U+FFFD standing in for what cannot be
 * decoded.
 */
#include <gtest/gtest.h>

#include <tk/filesystem.hpp>
#include <tk/utf.hpp>

namespace {

TEST(Utf, RoundTripsValidText) {
  // The characters take one, two, three, four and one bytes in UTF-8; U+1F600 is also a surrogate
  // pair in UTF-16.
  std::u16string const text = u"a\u00e9\u20ac\U0001F600z";
  EXPECT_EQ(tk::utf::utf16_to_utf8(text), "a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80z");
  EXPECT_EQ(tk::utf::utf8_to_utf16(tk::utf::utf16_to_utf8(text)), text);
}

TEST(Utf, MalformedInputBecomesReplacementCharacters) {
  struct Case {
    std::string utf8;
    std::u16string expected;
  };
  // A cut-off but possible prefix yields one replacement (E2 82), while bytes that cannot begin or
  // continue a sequence yield one each (C0 AF gives two).
  Case const cases[] = {
      {"\x80", u"\uFFFD"},                                // lone continuation byte
      {"\xc3", u"\uFFFD"},                                // truncated sequence
      {"\xc3x", u"\uFFFDx"},                              // continuation missing
      {"\xc0\xaf", u"\uFFFD\uFFFD"},                      // overlong form
      {"\xe0\x80\x80", u"\uFFFD\uFFFD\uFFFD"},            // overlong three-byte form
      {"\xed\xa0\x80", u"\uFFFD\uFFFD\uFFFD"},            // surrogate encoded in UTF-8
      {"\xf4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
      {"\xe2\x82", u"\uFFFD"},                            // one replacement for a cut-off prefix
      {"\xff", u"\uFFFD"},                                // never valid
  };
  for (auto const& c : cases) EXPECT_EQ(tk::utf::utf8_to_utf16(c.utf8), c.expected);
  // An unpaired surrogate becomes EF BF BD, and the x after it survives.
  EXPECT_EQ(tk::utf::utf16_to_utf8(u"\xD800x"), "\xef\xbf\xbdx");
  EXPECT_EQ(tk::utf::utf16_to_utf8(u"\xDC00"), "\xef\xbf\xbd");
}

TEST(Filesystem, StemDropsDirectoryAndLastExtension) {
  EXPECT_EQ(tk::filesystem::detail::extract_stem(u"dir/sub/model.vlx"), u"model");
  EXPECT_EQ(tk::filesystem::detail::extract_stem(u"model"), u"model");
  EXPECT_EQ(tk::filesystem::detail::extract_stem(u"a.b.vlx"), u"a.b");
  EXPECT_EQ(tk::filesystem::detail::extract_stem(u""), u"");
  EXPECT_EQ(tk::filesystem::detail::extract_stem(u"m\u00e9.vlx"), u"m\u00e9");
}

}  // namespace
