#include <gtest/gtest.h>

#include <string>

#include "AstHelpers.hpp"

namespace {

using namespace ast_test;

TEST(Leaf, TimeAndEndIndexTakeTheirTokensRange) {
  Time const time(token(TokenId::TIME, u"time", 3, 4));
  EXPECT_EQ(time.range(), qdf::Range(at(3, 4), at(3, 8)));
  EXPECT_EQ(time.location(), at(3, 4));
  EndIndex const end(token(TokenId::END, u"end", 5, 1));
  EXPECT_EQ(end.range(), qdf::Range(at(5, 1), at(5, 4)));
  EXPECT_EQ(Time().range(), qdf::Range());
  EXPECT_EQ(EndIndex().location(), qdf::Location());
}

TEST(Literal, HoldsItsValueAndRange) {
  NumberLiteral const n(qdf::detail::NumberStringCheck::make(std::string_view("2.5e-3j")), span(0, 1, 7));
  EXPECT_EQ(n.value().view(), "2.5e-3j");
  EXPECT_EQ(n.value().number(), 0.0025);
  EXPECT_EQ(n.range(), span(0, 1, 7));
  UnitLiteral const u = unit("m/s");
  EXPECT_EQ(u.value().view(), "m/s");
}

TEST(Literal, ToCvLiteralDropsTheQuotesAndCollapsesDoubledOnesOfItsKind) {
  struct Case {
    TokenId::Value code;
    char16_t const* text;
    char16_t const* content;
  };
  Case const cases[] = {
      {TokenId::STRING, u"'it''s'", u"it's"},
      {TokenId::STRING, u"''", u""},
      {TokenId::STRING, u"'say \"hi\"'", u"say \"hi\""},
      {TokenId::STRING, u"''''''", u"''"},
      {TokenId::STRING_LITERAL, u"\"a\"\"b\"\"\"", u"a\"b\""},
      {TokenId::STRING_LITERAL, u"\"it's\"", u"it's"},
      {TokenId::STRING_LITERAL, u"\"''\"", u"''"},
      // Never made by the scanner: a lone quote at the end is kept, a text
      // shorter than two quotes has no content.
      {TokenId::STRING, u"'ab''", u"ab'"},
      {TokenId::STRING, u"'", u""},
  };
  for (auto const& c : cases) {
    Token const t = token(c.code, c.text, 2, 3);
    CharacterVectorLiteral const literal = to_cv_literal(t);
    EXPECT_EQ(literal.value(), c.content) << std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text));
    EXPECT_EQ(literal.range(), t.range());
  }
}

}  // namespace
