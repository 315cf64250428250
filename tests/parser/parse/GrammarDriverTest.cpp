#include <gtest/gtest.h>

#include <parser/parse/detail/VLXParser.hpp>
#include <veltrix/compiler/core/parser/parse/detail/ParserImpl.hpp>

#include "parser/parse/GrammarHelpers.hpp"

namespace veltrix::compiler::core {
namespace {

using test_support::parse_text;

TEST(GrammarDriver, EveryParseStartsWithoutFunctionsOrEquations) {
  ParserImpl record(qdf::AsciiString("x = 1\n"), qdf::FileName());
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
  Parser parser{qdf::AsciiString("component M\nequations\n x == 1\nend\nparameters end\nend"), qdf::FileName()};
  EXPECT_THROW(parser.parse(), qdf::LocationException);
  EXPECT_FALSE(parser.impl()->inEquations);
}

}  // namespace
}  // namespace veltrix::compiler::core
