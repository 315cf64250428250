/*
 * Runs whole texts through the parser and checks what surrounds the tree: the state left in the
 * parser's record, the end tokens it reports and the wording of its syntax errors. Where a test
 * reads state after a parse, it owns the record or the Parser itself, because the helpers destroy
 * theirs on return. Texts that must fail are chosen so that the error falls at one exact token,
 * which makes the state at that moment observable.
 */
#include <gtest/gtest.h>

#include <optional>
#include <parser/parse/detail/VLXParser.hpp>
#include <qdf/LocationException.hpp>
#include <string>
#include <variant>
#include <veltrix/compiler/core/parser/parse/detail/ParserImpl.hpp>

#include "parser/parse/GrammarHelpers.hpp"

namespace veltrix::compiler::core {
namespace {

using test_support::parse_failure;
using test_support::parse_text;

TEST(GrammarDriver, EveryParseStartsWithoutFunctionsOrEquations) {
  ParserImpl record(qdf::AsciiString("x = 1\n"), qdf::FileName());
  // These three values are set before the parse, and "x = 1" opens neither a function nor an
  // equations block, so the empty, 0 and false found afterwards show that parse() resets them
  // itself.
  record.functionName = qdf::UTableString(u"old");
  record.openFunctionDepth = 3;
  record.inEquations = true;
  VLXParser driver(record);
  EXPECT_EQ(driver.parse(), 0);
  EXPECT_TRUE(record.result.isNonTerminalType(NonTerminal::FileGoal));
  EXPECT_TRUE(record.functionName.empty());
  EXPECT_EQ(record.openFunctionDepth, 0);
  EXPECT_FALSE(record.inEquations);
}

TEST(GrammarDriver, AFileIsAcceptedAtItsEndWithoutReadingFurther) {
  struct Case {
    char const* text;
    int endTokens;
  };
  // A statement may end with the end of input, which the file then needs
  // once more.
  for (Case const& c : {Case{"x = 1\n", 1}, Case{"x = 1", 2}, Case{"component M\nend\n", 1}}) {
    SCOPED_TRACE(c.text);
    int heard = 0;
    // The setup runs before parsing, so the listener hears the first token too. It may hold a
    // reference to heard because the Parser lives and dies inside parse_text.
    parse_text(c.text, u"", [&heard](Parser& parser) {
      parser.tokenListener([&heard](Token const& token) { heard += token.code() == TokenId::EOI; });
    });
    EXPECT_EQ(heard, c.endTokens);
  }
}

TEST(GrammarDriver, TheHeaderOfAnEquationsBlockEntersEquationsBeforeTheNextTokenIsJudged) {
  struct Case {
    char const* text;
    bool inEquations;
  };
  // The "end" on the header's own line is the token that gets rejected. Finding the flag already
  // true after the throw shows that the header took effect before that token was refused.
  for (Case const& c :
       {Case{"component M\nequations end\nend", true}, Case{"component M\nequations (k = 1) end\nend", true},
        Case{"component M\nparameters end\nend", false}}) {
    SCOPED_TRACE(c.text);
    Parser parser{qdf::AsciiString(c.text), qdf::FileName()};
    EXPECT_THROW(parser.parse(), qdf::LocationException);
    EXPECT_EQ(parser.impl()->inEquations, c.inEquations);
  }
}

TEST(GrammarDriver, AnEquationsBlockIsLeftAtItsEnd) {
  // The equations block closes normally and the error comes later, at "parameters end", so the
  // flag is cleared by the block's end and not by a completed parse.
  Parser parser{qdf::AsciiString("component M\nequations\n x == 1\nend\nparameters end\nend"), qdf::FileName()};
  EXPECT_THROW(parser.parse(), qdf::LocationException);
  EXPECT_FALSE(parser.impl()->inEquations);
}

TEST(GrammarDriver, TheMessageNamesTheTokenAndAtMostFourExpectedOnes) {
  struct MessageCase {
    char const* text;
    char const* message;
  };
  // After the first row, the messages list one, two, three and four expected tokens in turn, so
  // the last row sits exactly on the limit.
  MessageCase const cases[] = {
      // More than four tokens could follow: only the one met is named.
      {"x = \\ 1", "syntax error, unexpected \\"},
      {"component M\nequations\nx == f(,\nend\nend", "syntax error, unexpected \",\", expecting )"},
      {"component M\nequations end\nend", "syntax error, unexpected end, expecting ; or end of line"},
      {"component M\nbranches\nx ->\nend\nend", "syntax error, unexpected ->, expecting { or . or :"},
      {"component M\nmodecharts\n m = modechart\n ==",
       "syntax error, unexpected ==, expecting end or modes or transitions or initial"},
  };
  for (MessageCase const& c : cases) {
    SCOPED_TRACE(c.text);
    std::optional<qdf::LocationException> const failure = parse_failure(c.text);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->message().msgId().name(), "BisonSyntaxError");
    // Both ASSERT checks protect what follows: the first the dereference of failure, this one the
    // index 1 below.
    ASSERT_EQ(failure->message().arguments().size(), 2u);
    EXPECT_EQ(std::get<std::string>(failure->message().arguments()[1]), c.message);
  }
}

TEST(GrammarDriver, MessagesShowDisplayNamesWithoutQuotesUnlessTheQuotesAreNeeded) {
  using Symbol = VLXParser::symbol_kind;
  struct NameCase {
    VLXParser::symbol_kind_type symbol;
    char const* shown;
  };
  // The blank in "end " is what tells S_EEND from S_END in this table.
  NameCase const cases[] = {
      {Symbol::S_YYEOF, "$end"},
      {Symbol::S_YYerror, "error"},
      {Symbol::S_EOI, "EOI"},
      {Symbol::S_INTERNAL_ERROR, "INTERNAL_ERROR"},
      {Symbol::S_PLUS, "+"},
      {Symbol::S_SEMI, ";"},
      {Symbol::S_END, "end"},
      {Symbol::S_EEND, "end "},
      {Symbol::S_EOL, "end of line"},
      {Symbol::S_SEMERR, "semicolon ;"},
      // A doubled backslash stands for one.
      {Symbol::S_LDIV, "\\"},
      {Symbol::S_DOTLDIV, ".\\"},
      // An apostrophe or a comma keeps the quotes around the name.
      {Symbol::S_TRANS, "\"'\""},
      {Symbol::S_DOTTRANS, "\".'\""},
      {Symbol::S_COMMA, "\",\""},
      {Symbol::S_NEGERR, "\"right parenthesis, bracket or brace\""},
  };
  for (NameCase const& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(VLXParser::symbol_name(c.symbol), c.shown);
  }
}

}  // namespace
}  // namespace veltrix::compiler::core
