/*
 * Checks the parser token as a value: which codes keep their text, how long identifiers are cut,
 * and how tokens are compared, hashed, digested, printed and swapped. Whether text is kept depends
 * on the code, and construction, recode and the text setter all apply that rule. The location
 * takes part in ==, compare, the hash and the digest, but not in equal. Warnings are caught by a
 * scoped log, and a last test lets several threads ask about stored text at the same moment.
 */
#include <gtest/gtest.h>

#include <latch>
#include <qdf/Hash.hpp>
#include <qdf/Message.hpp>
#include <qdf/Warning.hpp>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>
#include <veltrix/compiler/core/parser/parse/Token.hpp>

#include "parser/parse/TreeHelpers.hpp"

namespace veltrix::compiler::core {
namespace {

using test_support::token;

// Lines and columns count from 0 here, while printed locations count from 1: at(3, 7) reads as
// f.vlx:4:8.
qdf::Location at(unsigned long line, unsigned long column, std::u16string_view file = u"f.vlx") {
  return qdf::Location(qdf::FileName(file), qdf::LineColumn(line, column));
}

// Joins the pieces fed to the sink into one string, so two digests can be compared whole; the
// boundaries between the calls are lost.
std::string digest(Token const& t) {
  std::string bytes;
  qdf::DigestSink sink = [&bytes](char const* data, unsigned long size) { bytes.append(data, size); };
  incorporate_data(sink, t);
  return bytes;
}

// Collects the warnings issued while it lives.
struct WarningLog {
  // Declared before the handler that fills it, so it exists before the first warning can arrive
  // and is destroyed only after the handler is gone.
  std::vector<qdf::Message> messages;
  qdf::Warning::ScopedHandler capture{[this](qdf::Message const& m) { messages.push_back(m); }};
};

TEST(Token, DefaultIsAnEmptyTokenWithEmptyRange) {
  Token const t;
  EXPECT_EQ(t.code(), TokenId::EMPTYTOKEN);
  EXPECT_TRUE(t.text().empty());
  EXPECT_EQ(t.location(), qdf::Location());
  EXPECT_EQ(t.range(), qdf::Range(qdf::Location()));
}

TEST(Token, StoresTextExactlyForKeywordsAndVaryingCodes) {
  std::set<int> storing = {299, 301, 302, 303, 304, 363, 379, 385};
  for (int code = 306; code <= 353; ++code) storing.insert(code);
  // The sweep runs from 250 to 395, past both ends of the token codes, where the answer must be
  // false.
  for (int code = 250; code <= 395; ++code) {
    EXPECT_EQ(Token::storeText(static_cast<TokenId::Value>(code)), storing.count(code) == 1) << code;
  }
}

TEST(Token, KeepsTheTextOnlyWhereTheCodeStoresIt) {
  struct Case {
    TokenId::Value code;
    std::u16string text;
    std::u16string kept;
  };
  for (auto const& c : std::vector<Case>{
           {TokenId::ID, u"x1", u"x1"},
           {TokenId::NUMBER, u"1.5e-3j", u"1.5e-3j"},
           {TokenId::STRING, u"'it''s'", u"'it''s'"},
           {TokenId::STRING_LITERAL, u"\"s\"", u"\"s\""},
           {TokenId::DUAL, u"-all", u"-all"},
           {TokenId::BANG, u"!ls", u"!ls"},
           {TokenId::END, u"end", u"end"},
           {TokenId::IMPORT_, u"import", u"import"},
           {TokenId::PLUS, u"+", u""},
           {TokenId::EOL, u"\n", u""},
           {TokenId::EEND, u"end", u""},
           {TokenId::VALUE, u"value", u""},
           {TokenId::INTERNAL_ERROR, u"pre", u""},
       }) {
    // With ID and x1 at 2:5 the range runs to column 7. With PLUS the text is dropped, so the
    // range is empty although the source had one character.
    Token const t = token(c.code, c.text, 2, 5);
    EXPECT_EQ(t.text().str(), c.kept) << static_cast<int>(c.code);
    EXPECT_EQ(t.code(), c.code);
    EXPECT_EQ(t.location(), at(2, 5));
    // The range covers the stored text on the start's line.
    EXPECT_EQ(t.range(), qdf::Range(at(2, 5), at(2, 5 + c.kept.size())));
  }
}

TEST(Token, NullTextGivesEmptyTextForEveryCode) {
  WarningLog log;
  for (TokenId::Value code : {TokenId::ID, TokenId::NUMBER, TokenId::END, TokenId::PLUS}) {
    // The length of 100 must be ignored when the pointer is null: no text is read, the range stays
    // empty, and the ID does not trigger the length warning.
    Token const t(code, at(0, 0), nullptr, 100);
    EXPECT_TRUE(t.text().empty()) << static_cast<int>(code);
    EXPECT_EQ(t.range(), qdf::Range(at(0, 0)));
  }
  EXPECT_TRUE(log.messages.empty());
}

TEST(Token, CutsOnlyIdentifiersLongerThan63WithOneWarning) {
  // 60 + 4 = 64 units, one over the limit, with distinct letters at the end so that the cut
  // visibly drops the final e.
  std::u16string const name64 = std::u16string(60, u'a') + u"bcde";
  std::u16string const name63 = name64.substr(0, 63);
  {
    WarningLog log;
    Token const t = token(TokenId::ID, name64, 3, 7);
    EXPECT_EQ(t.text().str(), name63);
    // The range follows the cut text, not the source: 7 + 63 = 70.
    EXPECT_EQ(t.range(), qdf::Range(at(3, 7), at(3, 70)));
    ASSERT_EQ(log.messages.size(), 1u);
    qdf::Message const& m = log.messages.front();
    EXPECT_EQ(m.id(), "quadrel:veltrix:compiler:core:lex:warnings:MaxNameLengthExceeded");
    ASSERT_EQ(m.arguments().size(), 4u);
    // The arguments are, in order, the place, the full name, the limit and the shortened name. The
    // limit is compared as a long because the argument type distinguishes its alternatives.
    EXPECT_EQ(m.arguments()[0], catalog_core::MsgArgument(std::u16string(u"f.vlx:4:8")));
    EXPECT_EQ(m.arguments()[1], catalog_core::MsgArgument(name64));
    EXPECT_EQ(m.arguments()[2], catalog_core::MsgArgument(63L));
    EXPECT_EQ(m.arguments()[3], catalog_core::MsgArgument(name63));
  }
  std::u16string const long_text(100, u'1');
  for (auto const& [code, text] : std::vector<std::pair<TokenId::Value, std::u16string>>{
           {TokenId::ID, name63}, {TokenId::NUMBER, long_text}, {TokenId::STRING, long_text}}) {
    // A fresh log in each round ties a warning to the case that caused it.
    WarningLog log;
    EXPECT_EQ(token(code, text).text().str(), text) << static_cast<int>(code);
    EXPECT_TRUE(log.messages.empty()) << static_cast<int>(code);
  }
}

TEST(Token, RecodePassesTheTextThroughTheNewCodesRules) {
  WarningLog log;
  Token const plus = token(TokenId::PLUS, u"+", 1, 2);
  // The text was already dropped when the PLUS token was made, so changing the code cannot bring
  // it back.
  Token const id = plus.recode(TokenId::ID);
  EXPECT_EQ(id.code(), TokenId::ID);
  EXPECT_TRUE(id.text().empty());
  EXPECT_EQ(id.location(), plus.location());

  Token const end = token(TokenId::END, u"end", 1, 2).recode(TokenId::ID);
  EXPECT_EQ(end.code(), TokenId::ID);
  EXPECT_EQ(end.text().str(), u"end");

  EXPECT_TRUE(token(TokenId::ID, u"x").recode(TokenId::PLUS).text().empty());

  // A long string made an identifier meets the identifier limit.
  std::u16string const long_text(70, u'q');
  Token const cut = token(TokenId::STRING, long_text).recode(TokenId::ID);
  EXPECT_EQ(cut.text().str(), long_text.substr(0, 63));
  // The log has been open since the start of the test, so a count of one also shows that the
  // earlier recodes gave no warning.
  EXPECT_EQ(log.messages.size(), 1u);
}

// The setter goes by the code the token has at that moment: NUMBER takes the new text and PLUS
// discards it. A null pointer clears the text.
TEST(Token, TextSetterAppliesTheRulesOfTheCurrentCode) {
  Token t = token(TokenId::NUMBER, u"1");
  t.text(u"42", 2);
  EXPECT_EQ(t.text().str(), u"42");
  t.text(nullptr, 0);
  EXPECT_TRUE(t.text().empty());
  Token p = token(TokenId::PLUS, u"+");
  p.text(u"x", 1);
  EXPECT_TRUE(p.text().empty());
}

TEST(Token, EqualIgnoresTheLocationWhileComparisonHashAndDigestIncludeIt) {
  Token const a = token(TokenId::ID, u"x", 1, 2, u"a.vlx");
  Token const moved = token(TokenId::ID, u"x", 4, 0, u"a.vlx");
  Token const other_file = token(TokenId::ID, u"x", 1, 2, u"b.vlx");
  // One token differs from a in line and column, the other in the file alone, so both parts of the
  // location are shown to count.
  for (Token const& b : {moved, other_file}) {
    EXPECT_TRUE(a.equal(b));
    EXPECT_FALSE(a == b);
    EXPECT_NE(compare(a, b), 0);
    EXPECT_NE(hash_value(a), hash_value(b));
    EXPECT_NE(digest(a), digest(b));
  }
  Token const same = token(TokenId::ID, u"x", 1, 2, u"a.vlx");
  EXPECT_TRUE(a == same);
  EXPECT_EQ(compare(a, same), 0);
  EXPECT_EQ(hash_value(a), hash_value(same));
  EXPECT_EQ(digest(a), digest(same));

  EXPECT_FALSE(a.equal(token(TokenId::ID, u"y", 1, 2, u"a.vlx")));
  // Recoding to NUMBER keeps the text and location, which leaves the code as the only difference.
  EXPECT_FALSE(a.equal(a.recode(TokenId::NUMBER)));
}

// In the first cases the lesser token has the greater values in the later fields, so a field
// compared too early would reverse the result.
TEST(Token, ComparesByCodeThenTextThenFileThenLineColumn) {
  struct Case {
    Token less;
    Token greater;
  };
  for (auto const& c : std::vector<Case>{
           // The code decides before the text and the place.
           {token(TokenId::ID, u"z", 9, 9, u"z.vlx"), token(TokenId::NUMBER, u"1")},
           // Text units unsigned, a proper prefix first.
           {token(TokenId::ID, u"ab", 9, 9, u"z.vlx"), token(TokenId::ID, u"b")},
           {token(TokenId::ID, u"a", 9, 9, u"z.vlx"), token(TokenId::ID, u"ab")},
           {token(TokenId::STRING, u"z", 9, 9, u"z.vlx"), token(TokenId::STRING, u"\xFFFF")},
           // The file before the line and column.
           {token(TokenId::ID, u"x", 9, 9, u"a.vlx"), token(TokenId::ID, u"x", 0, 0, u"b.vlx")},
           {token(TokenId::ID, u"x", 0, 9), token(TokenId::ID, u"x", 1, 0)},
           {token(TokenId::ID, u"x", 1, 2), token(TokenId::ID, u"x", 1, 3)},
       }) {
    // The result is not a signed difference: 0 means equal, 1 that the first token is less, and 2
    // that it is greater. A test such as compare(a, b) < 0 would never hold.
    EXPECT_EQ(compare(c.less, c.greater), 1) << c.less << " / " << c.greater;
    EXPECT_EQ(compare(c.greater, c.less), 2) << c.less << " / " << c.greater;
  }
}

TEST(Token, HashFoldsCodeLocationAndTextInOrder) {
  Token const t = token(TokenId::ID, u"x", 1, 2);
  EXPECT_EQ(hash_value(t), qdf::hash_fold(0, std::int64_t{301}, qdf::hash_value(t.location()), t.text().hash()));
  // A negative code is widened with its sign.
  Token const odd(static_cast<TokenId::Value>(-1), qdf::Location(), nullptr, 0);
  // Widening -1 with its sign gives 64 set bits; without the sign it would give only the lower 32
  // and another hash.
  EXPECT_EQ(hash_value(odd),
            qdf::hash_fold(0, ~std::uint64_t{0}, qdf::hash_value(qdf::Location()), qdf::UTableString().hash()));
}

TEST(Token, DigestIsCodeLocationThenOneCallPerTextUnit) {
  std::vector<std::string> calls;
  qdf::DigestSink sink = [&calls](char const* data, unsigned long size) { calls.emplace_back(data, size); };
  incorporate_data(sink, token(TokenId::ID, u"a\x0102", 2, 3, u"f"));
  // Numbers arrive with the high byte first: 301 is 0x12D, hence 00 00 01 2d. The explicit lengths
  // are needed because these bytes contain zeros, at which a string built from the literal alone
  // would stop.
  std::vector<std::string> const expected = {
      std::string("\x00\x00\x01\x2d", 4),  // 301
      std::string("\x00\x66", 2),          // the file name "f"
      std::string("\x00\x00\x00\x02", 4),  // line
      std::string("\x00\x00\x00\x03", 4),  // column
      std::string("\x00\x61", 2),          // "a"
      std::string("\x01\x02", 2),
  };
  EXPECT_EQ(calls, expected);

  // An empty text adds nothing after the location.
  calls.clear();
  incorporate_data(sink, token(TokenId::PLUS, u"+", 2, 3, u"f"));
  // PLUS is 262, or 0x106, and the entries for file, line and column are reused because the
  // location is the same.
  std::vector<std::string> const plus = {std::string("\x00\x00\x01\x06", 4), expected[1], expected[2], expected[3]};
  EXPECT_EQ(calls, plus);
}

TEST(Token, StripMovesToTheDefaultLocation) {
  Token t = token(TokenId::END, u"end", 5, 6, u"m.vlx");
  strip_annotation_inplace(t);
  // The comparison with == includes the location, so it proves both that the place was reset and
  // that the code and text were kept.
  EXPECT_TRUE(t == Token(TokenId::END, qdf::Location(), u"end", 3));
}

TEST(Token, SwapAndAssignmentExchangeAllMembers) {
  Token a = token(TokenId::ID, u"a", 1, 1, u"a.vlx");
  Token b = token(TokenId::NUMBER, u"2", 2, 2, u"b.vlx");
  // Copies taken before the swap serve as the reference, which also needs them to stay unchanged
  // while a and b are exchanged.
  Token const a0 = a;
  Token const b0 = b;
  swap(a, b);
  EXPECT_TRUE(a == b0);
  EXPECT_TRUE(b == a0);
  a = a0;
  EXPECT_TRUE(a == a0);
}

TEST(Token, PrintsNameLocationAndPaddedText) {
  std::ostringstream out;
  out << token(TokenId::ID, u"x\u00e9", 0, 4, u"m.vlx") << '|' << 7 << '|';
  // The name is padded to ten columns, the location is shown counting from 1, and the accented
  // letter is written as an escape. The 7 between bars shows that no field width or fill is left
  // on the stream.
  EXPECT_EQ(out.str(), "ID        m.vlx:1:5" + std::string("x\\u00e9") + std::string(26, ' ') + "|7|");

  std::ostringstream plus;
  plus << token(TokenId::PLUS, u"+", 1, 0, u"") << '|';
  // With an empty file name the location shrinks to line and column, and a token without text gets
  // no padding after it.
  EXPECT_EQ(plus.str(), "PLUS      2:1|");
}

// Run alone (each test is its own process under ctest), the first uses of
// the store table overlap here.
TEST(TokenFirstUse, ThreadsStartingTogetherAgree) {
  constexpr unsigned thread_count = 8;
  std::latch start(thread_count);
  // Sized before the threads start, so no reallocation moves the inner vectors. Each thread
  // appends only to its own one, which needs no lock.
  std::vector<std::vector<bool>> answers(thread_count);
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < thread_count; ++t) {
    // The index is captured by value, since the loop changes t while the threads are running.
    threads.emplace_back([&start, &answers, t] {
      // Holds each thread until all eight have arrived, so that their first calls fall close
      // together.
      start.arrive_and_wait();
      for (int code = 257; code <= 387; ++code) {
        answers[t].push_back(Token::storeText(static_cast<TokenId::Value>(code)));
        answers[t].push_back(!token(static_cast<TokenId::Value>(code), u"end").text().empty());
      }
    });
  }
  // The answers may be read only after every thread has been joined. Each list then holds two
  // entries for each of 131 codes, 262 in all.
  for (auto& thread : threads) thread.join();
  for (unsigned t = 1; t < thread_count; ++t) EXPECT_EQ(answers[t], answers[0]) << t;
}

}  // namespace
}  // namespace veltrix::compiler::core
