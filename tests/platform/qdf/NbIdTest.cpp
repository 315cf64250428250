/*
 * Covers the identifier check, the order and hash of NbId, and the dotted paths made of several
 * ids. The path types join ids into text such as a.b, and parse_ids goes the other way, from
 * dotted text to a vector of ids.
 */
#include <gtest/gtest.h>

#include <qdf/Compare.hpp>
#include <qdf/NbIdPath.hpp>
#include <string_view>
#include <vector>

namespace {

using qdf::NbId;
using qdf::detail::NbIdCheck;

TEST(NbId, CheckAcceptsLetterThenLettersDigitsAndUnderscores) {
  // Words such as end and function pass, since the check looks at characters and not at keywords.
  for (char const* good : {"a", "Z", "x1", "a_b_", "end", "function",
                           "A123456789012345678901234567890123456789012345678901234567890123456789"})
    EXPECT_TRUE(NbIdCheck::valid(std::string_view(good))) << good;
  // The last entry is U+00E9 in UTF-8: letters outside ASCII are refused, and the UTF-16 form
  // below fares no better.
  for (char const* bad : {"", "_a", "1a", "a b", "a.b", "a-b", "\xc3\xa9"})
    EXPECT_FALSE(NbIdCheck::valid(std::string_view(bad))) << bad;
  EXPECT_FALSE(NbIdCheck::valid(std::u16string_view(u"a\u00e9")));
  EXPECT_THROW(NbId("9lives"), qdf::InvalidNbId);
  EXPECT_EQ(NbIdCheck::make(std::u16string_view(u"speed")), NbId("speed"));
}

TEST(NbId, OrdersByTextNotByAddress) {
  struct Case {
    char const* a;
    char const* b;
    int expected;
  };
  // The underscore (0x5f) is above the digit 0 (0x30), so a_ comes after a0.
  Case const cases[] = {
      {"a", "b", qdf::compare_less},    {"b", "a", qdf::compare_greater}, {"a", "a", qdf::compare_equal},
      {"ab", "abc", qdf::compare_less}, {"B", "a", qdf::compare_less},    {"a_", "a0", qdf::compare_greater},
  };
  for (auto const& c : cases) EXPECT_EQ(compare(NbId(c.a), NbId(c.b)), c.expected) << c.a << " " << c.b;
  EXPECT_LT(NbId("x"), NbId("xy"));
  EXPECT_EQ(hash_value(NbId("x")), qdf::TableString("x").hash());
}

TEST(NbIdPath, JoinsWithDotsAndChecksItsLength) {
  qdf::BasicNbIdPath<0> const none;
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(none.str(), "");
  // append returns a longer path and leaves its receiver as it was: none is const and still empty
  // when it is used below.
  auto const path = none.append(NbId("a")).append(NbId("b"));
  EXPECT_EQ(path.str(), "a.b");
  // A BasicNbIdPath<0> may be empty, but a NbIdPath needs at least one id.
  EXPECT_THROW(qdf::NbIdPath{none}, std::invalid_argument);
  qdf::NbIdPath const one{path};
  EXPECT_EQ(one.size(), 2u);
  // Paths made from the same path share one object, while a path built from an equal vector is
  // only expected to compare equal.
  EXPECT_TRUE(one.sameObject(qdf::NbIdPath(path)));
  EXPECT_EQ(one, qdf::NbIdPath(std::vector<NbId>{NbId("a"), NbId("b")}));
  EXPECT_FALSE(one == qdf::NbIdPath(NbId("a")));
}

TEST(NbIdPath, ParsesDottedTextPieceByPiece) {
  using qdf::detail::parse_ids;
  struct Case {
    std::string_view text;
    std::vector<NbId> ids;
  };
  Case const cases[] = {
      {"", {}},
      {"a", {NbId("a")}},
      {"a.b.C", {NbId("a"), NbId("b"), NbId("C")}},
      {"end.x_1", {NbId("end"), NbId("x_1")}},
      // Only `size` bytes count.
      {std::string_view("p.q.r", 3), {NbId("p"), NbId("q")}},
  };
  for (auto const& c : cases) EXPECT_EQ(parse_ids(c.text.data(), c.text.size()), c.ids) << c.text;
  for (std::string_view bad : {".", "a.", ".a", "a..b", "a.1b", "a b", "a.b-c"})
    EXPECT_THROW(parse_ids(bad.data(), bad.size()), qdf::InvalidNbId) << bad;
}

}  // namespace
