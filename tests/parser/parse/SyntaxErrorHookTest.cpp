#include <gtest/gtest.h>

#include <optional>
#include <parser/parse/detail/VLXParser.hpp>
#include <qdf/AsciiString.hpp>
#include <qdf/FileName.hpp>
#include <qdf/LocationException.hpp>
#include <qdf/Message.hpp>
#include <string>
#include <variant>
#include <veltrix/compiler/core/parser/parse/Token.hpp>
#include <veltrix/compiler/core/parser/parse/TokenId.hpp>
#include <veltrix/compiler/core/parser/parse/detail/ParserImpl.hpp>

#include "parser/parse/GrammarHelpers.hpp"

namespace veltrix::compiler::core {
namespace {

using test_support::parse_failure;
using test_support::Stop;
using test_support::stop_of;

// The text as the only equation of a model's equations block, on line 3.
#define IN_EQUATIONS(equation) "component M\nequations\n" equation "\nend\nend\n"

// Plain text fields: a table of std::string members trips a false
// uninitialised-use warning of the optimiser.
struct HookCase {
  char const* text;
  char const* name;
  unsigned long line;
  unsigned long column;
  char const* argument = nullptr;  // the second argument, when there is one
};

// The second argument of a diagnostic as narrow text; every text here is
// ASCII.
std::string argument_text(catalog_core::MsgArgument const& argument) {
  if (auto const* narrow = std::get_if<std::string>(&argument)) return *narrow;
  std::u16string const& wide = std::get<std::u16string>(argument);
  return std::string(wide.begin(), wide.end());
}

void expect_diagnostic(qdf::LocationException const& failure, HookCase const& c) {
  EXPECT_EQ(stop_of(failure), (Stop{c.name, c.line, c.column}));
  EXPECT_EQ(failure.message().msgId().component(), "quadrel:veltrix:compiler:core:parse");
  EXPECT_TRUE(failure.showColumn());
  auto const& arguments = failure.message().arguments();
  ASSERT_EQ(arguments.size(), c.argument != nullptr ? 2u : 1u);
  EXPECT_EQ(std::get<std::u16string>(arguments[0]), qdf::LocationException::loc2str(failure.location(), true));
  if (c.argument != nullptr) {
    EXPECT_EQ(argument_text(arguments[1]), c.argument);
  }
}

TEST(SyntaxErrorHook, NamesTheErrorFromTheTokenAndTheContext) {
  HookCase const cases[] = {
      // The end of input: the innermost construct still open, found on the
      // driver's stack; one closed before is no longer there.
      {"if a\n x = 1", "MissingEnd", 1, 1},
      {"if a\n for i = 1:3\n  x = 1", "MissingEnd", 2, 2},
      {"if a\n x = 1\nelse\n for i = 1:3\n end", "MissingEnd", 1, 1},
      {"switch a\n case 1\n  x = 1", "MissingEnd", 1, 1},
      {"while a\n x = 1", "MissingEnd", 1, 1},
      {"try\n x = 1", "MissingEnd", 1, 1},
      {"component M\nif c\n parameters\n  a = 1\n end\n", "MissingEnd", 2, 1},
      {"component M\nfor i = 1:3\n", "MissingEnd", 2, 1},
      // With nothing open the statement, or the model, is incomplete.
      {"x = 1 +", "IncompleteStatement", 1, 8},
      {"if a\n x = 1\nend\nx = (", "IncompleteStatement", 4, 6},
      {"component M\nequations\n x == 1\nend", "IncompleteStatement", 4, 4},
      {"component M\nfunction f\n x = 1", "IncompleteStatement", 3, 7},
      // A function left open after another was completed names the
      // completed one; once none is open, open blocks count again.
      {"component M\nfunction f\nend\nfunction g\n x = 1", "MixedClosedAndOpenFunctionDefs", 5, 7, "f"},
      {"component M\nfunction f\nend\nif c", "MissingEnd", 4, 1},

      // Reserved keywords outside equations.
      {"x = 1\nfunction f\nend", "IllegalFunctionDefinition", 2, 1},
      {"component M\nfunction f\n x = function", "FunctionDef", 3, 6},
      {"x = 1\ncomponent M", "IllegalModelDefinition", 2, 1},
      {"x = 1\ndomain M", "IllegalModelDefinition", 2, 1},
      {"x = 1\nequations", "IllegalEquationDefinition", 2, 1},
      {"x = 1\nequation", "IllegalEquationDefinition", 2, 1},
      {"x = 1\nimport a", "IllegalReservedKeywordUsage", 2, 1, "import"},
      {"x = assert", "IllegalReservedKeywordUsage", 1, 5, "assert"},
      {"x = 1\nend", "IllegalReservedKeywordUsage", 2, 1, "end"},
      // The end of an equations block leaves equations.
      {"component M\nequations\n x == 1\nend\nend\nend", "IllegalReservedKeywordUsage", 6, 1, "end"},
      // The word "pre" is reserved wherever it stands.
      {"x = pre", "IllegalReservedKeywordUsage", 1, 5, "pre"},
      {IN_EQUATIONS("x == pre"), "IllegalReservedKeywordUsage", 3, 6, "pre"},

      // Other tokens outside equations.
      {"x = )", "ImproperGrouping", 1, 5},
      {"x = ]", "ImproperGrouping", 1, 5},
      {"x = }", "ImproperGrouping", 1, 5},
      {"x = (1 ]", "ImproperGrouping", 1, 8},
      {"component M (", "ImproperGrouping", 1, 13},
      {"component M\nparameters\n a = 1\nend\n[", "ImproperGrouping", 5, 1},
      {"x = 1 {", "ImproperGrouping", 1, 7},
      {"x = a(1;2)", "ImproperGrouping", 1, 8},
      {"x = = 1", "InvalidLhsOfAssignment", 1, 5},
      {"[a, b] = = 1", "InvalidLhsOfAssignment", 1, 10},
      {"(a, b)", "UnbalancedParens", 1, 3},
      {"x = a(1,,2)", "UnbalancedParens", 1, 9},
      {"x = (1\n + 2)", "UnbalancedParens", 1, 7},
      {"x = ,", "UnexpectedSep", 1, 5},
      {"x = ;", "UnexpectedSep", 1, 5},
      {"x = 1 +\ny", "UnexpectedSep", 1, 8},
      // Two operands in a row: the second is the place. The first error
      // ends the parse.
      {"x = a b\ny = c d", "MissingOperator", 1, 7},
      {"x = 1 2", "MissingOperator", 1, 7},
      {"x = a 'str'", "MissingOperator", 1, 7},
      {"x = 1 \"s\"", "MissingOperator", 1, 7},
      {"x = 'abc", "UnterminatedString", 1, 5},
      {"x = \"abc", "UnterminatedStringLiteral", 1, 5},
      {"%{\nx = 1", "UnterminatedBlockComment", 2, 6},
      {"x = $", "IllegalCharacter", 1, 5},
      {"x = #", "IllegalCharacter", 1, 5},
      {"x = `", "IllegalCharacter", 1, 5},
      // A character that starts no token.
      {"x = _a", "IllegalCharacter", 1, 5},
      {"x = \x01", "IllegalCharacter", 1, 5},
      {"x = ((((((((((((((((((((((((((((((((((1))))))))))))))))))))))))))))))))))", "ParenthesisDepth", 1, 37},
      {"%{\n%{\n%{\n%{\n%{\n%{\n%{\n%{\n%{\nx", "DeepBlockComments", 8, 1},
      {"x = \\ 1", "BisonSyntaxError", 1, 5, "syntax error, unexpected \\"},
      {"component M\nequations\n x == 1\nend\n&&\nend", "BisonSyntaxError", 5, 1, "syntax error, unexpected &&"},

      // Inside equations. The header's default reductions enter equations
      // before the token after it is judged.
      {"component M\nequations &&\nend", "IllegalEquationOperator", 2, 11},
      {"component M\nequations for\nend", "IllegalEquationControlFlow", 2, 11, "for"},
      {"component M\nequations x\nend", "BisonSyntaxError", 2, 11,
       "syntax error, unexpected ID, expecting ; or end of line"},
      {"component M\nequations end\nend", "BisonSyntaxError", 2, 11,
       "syntax error, unexpected end, expecting ; or end of line"},
      {IN_EQUATIONS("x == <"), "IllegalEquationOperator", 3, 6},
      {IN_EQUATIONS("x == a ~"), "IllegalEquationOperator", 3, 8},
      {IN_EQUATIONS("x == a)"), "ImproperGrouping", 3, 7},
      {IN_EQUATIONS("x == a ]"), "ImproperGrouping", 3, 8},
      {IN_EQUATIONS("for i = 1:3"), "IllegalEquationControlFlow", 3, 1, "for"},
      {IN_EQUATIONS("switch a"), "IllegalEquationControlFlow", 3, 1, "switch"},
      {IN_EQUATIONS("try"), "IllegalEquationControlFlow", 3, 1, "try"},
      {IN_EQUATIONS("while a"), "IllegalEquationControlFlow", 3, 1, "while"},
      {IN_EQUATIONS("x == 1\nequations"), "IllegalNestedEquation", 4, 1},
      // Keywords and the scanner's markers have no rows of their own here.
      {IN_EQUATIONS("x == 1 global"), "BisonSyntaxError", 3, 8, "syntax error, unexpected global, expecting end"},
      {IN_EQUATIONS("x == $"), "BisonSyntaxError", 3, 6, "syntax error, unexpected BAD_CHAR"},
      {IN_EQUATIONS("x == 'a"), "BisonSyntaxError", 3, 6, "syntax error, unexpected unterminated string"},
      {IN_EQUATIONS("x == (a"), "BisonSyntaxError", 3, 8, "syntax error, unexpected end of line "},
      {IN_EQUATIONS("x = 1"), "BisonSyntaxError", 3, 3, "syntax error, unexpected =, expecting end"},
  };
  for (HookCase const& c : cases) {
    SCOPED_TRACE(c.text);
    std::optional<qdf::LocationException> const failure = parse_failure(c.text);
    ASSERT_TRUE(failure.has_value());
    expect_diagnostic(*failure, c);
  }
}

// Tokens the lexer never hands over, and a keyword token without its text,
// as the hook sees them when the driver stops on one.
TEST(SyntaxErrorHook, AnswersTokensThatNoTextProduces) {
  struct TokenCase {
    TokenId::Value code;
    bool inEquations;
    HookCase expected;
  };
  TokenCase const cases[] = {
      {TokenId::DEEP_NEST, false, {"DEEP_NEST", "DeepNestFcns", 2, 4}},
      {TokenId::DEEP_STMT, false, {"DEEP_STMT", "DeepStatements", 2, 4}},
      {TokenId::BREAK, false, {"BREAK", "IllegalReservedKeywordUsage", 2, 4, "????"}},
      {TokenId::FILE_LINE_COLUMN, false, {"FILE_LINE_COLUMN", "IncompleteStatement", 2, 4}},
      {TokenId::NEGERR, false, {"NEGERR", "BisonSyntaxError", 2, 4, "the driver's message"}},
      {TokenId::IF, true, {"IF", "BisonSyntaxError", 2, 4, "the driver's message"}},
      {TokenId::DEEP_NEST, true, {"DEEP_NEST", "BisonSyntaxError", 2, 4, "the driver's message"}},
  };
  for (TokenCase const& c : cases) {
    SCOPED_TRACE(c.expected.text);
    ParserImpl record(qdf::AsciiString(""), qdf::FileName());
    record.inEquations = c.inEquations;
    record.setCurrentToken(Token(c.code, qdf::Location(qdf::FileName(), qdf::LineColumn(1, 3)), nullptr, 0));
    VLXParser driver(record);
    try {
      driver.error("the driver's message");
      ADD_FAILURE() << "the hook returned";
    } catch (qdf::LocationException const& failure) {
      expect_diagnostic(failure, c.expected);
    }
  }
}

}  // namespace
}  // namespace veltrix::compiler::core
