/*
 * Checks that refused source stops the parser with the expected diagnostic at the expected place,
 * and that warnings are given without stopping it. Tables of texts and stops go through
 * expect_stops, which parses the texts in turn and examines the exceptions. The warning tests keep
 * a Warnings object alive during a parse and then compare what it gathered. The last two tests
 * skip the parsing and call grammar actions on a ParserImpl whose state they set by hand.
 */
#include <gtest/gtest.h>

#include <optional>
#include <qdf/Message.hpp>
#include <qdf/Warning.hpp>
#include <string>
#include <variant>
#include <vector>
#include <veltrix/compiler/core/parser/parse/ParseDiagnostics.hpp>
#include <veltrix/compiler/core/parser/parse/detail/GrammarActions.hpp>
#include <veltrix/compiler/core/parser/parse/detail/ParserImpl.hpp>

#include "parser/parse/GrammarHelpers.hpp"
#include "parser/parse/TreeHelpers.hpp"

namespace veltrix::compiler::core {
namespace {

using test_support::in_equations;
using test_support::parse_failure;
using test_support::parse_text;
using test_support::shape;
using test_support::Stop;
using test_support::stop_of;

// stop is the diagnostic's short name with its line and column, both counted from one: !ls at the
// start of the second line is IllegalBangStatement, 2, 1.
struct Case {
  std::string text;
  Stop stop;
};

void expect_stops(std::vector<Case> const& cases) {
  for (Case const& c : cases) {
    SCOPED_TRACE(c.text);
    std::optional<qdf::LocationException> const failure = parse_failure(c.text);
    // A fatal check returns from this function, so one text that parses without a stop also ends
    // the run through the rest of the table. Going on would read an empty optional.
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(stop_of(*failure), c.stop);
    // The first argument is always the place as "line:column".
    ASSERT_FALSE(failure->message().arguments().empty());
    EXPECT_EQ(std::get<std::u16string>(failure->message().arguments()[0]),
              qdf::LocationException::loc2str(failure->location(), true));
    EXPECT_TRUE(failure->showColumn());
    EXPECT_EQ(failure->message().msgId().component(), "quadrel:veltrix:compiler:core:parse");
  }
}

TEST(GrammarDiagnostics, FilesModelsAndFunctionsWrittenInTheLanguage) {
  // Illegal subscripts are placed at their opening parenthesis, column 7 for [y, x()] after a
  // leading space, but a branch expression at its first character: in x : a -> 2*b, indented by
  // one, the 2 is at column 11.
  expect_stops({
      {"function y = f(x)\n y = x\nend\n", {"MissingDefinitionsKW", 2, 2}},
      // Without items the function's END is the place.
      {"function y = f(x)\nend", {"MissingDefinitionsKW", 2, 1}},
      {"function f(x)\ndefinitions\nend\nend", {"VlxFunctionMissingOutputs", 1, 10}},
      {"component M\nthroughs\nend\nend", {"UseOfThroughsDeprecated", 2, 1}},
      {"component M\nannotations\n x(1) : a = 1\nend\nend", {"IllegalSubscripts", 3, 3}},
      {"component M\nannotations\n [y, x()] : a = 1\nend\nend", {"IllegalSubscripts", 3, 7}},
      {"component M\nbranches\n x : a + b -> c\nend\nend", {"IllegalBranchExpression", 3, 6}},
      {"component M\nbranches\n x : a -> 2*b\nend\nend", {"IllegalBranchExpression", 3, 11}},
      {"component M\nevents\n when x\n  [a, b] = f()\n end\nend\nend", {"EventUpdateMultiReturnValue", 4, 3}},
  });
}

TEST(GrammarDiagnostics, Statements) {
  expect_stops({
      {"component M\nfunction f\n x = 1\n function g\n end\nend\nend", {"IllegalNestedFunction", 4, 2}},
      // The nested functions are closed from the last, which is found first.
      {"component M\nfunction f\n function g\n end\n function h\n end\nend\nend", {"IllegalNestedFunction", 5, 2}},
      {"x = 1\n!ls\n", {"IllegalBangStatement", 2, 1}},
      {"global a b", {"IllegalGlobalStatement", 1, 1}},
      {"x = 1;persistent a", {"IllegalPersistentStatement", 1, 7}},
      {"try\n x = 1;\ncatch e\n y\nend\n", {"IllegalUseOfTry", 1, 1}},
      {"try, catch, end", {"IllegalUseOfTry", 1, 1}},
      {"if a\n try\n catch\n  x = 1\n end\nend", {"IllegalUseOfTry", 2, 2}},
      {"x = \"text\"", {"UnsupportedStringLiteralInSetup", 1, 5}},
      {"[a; b] = f(x)", {"ColArrayOnLhs", 1, 1}},
      {"[a\n b] = f(x)", {"ColArrayOnLhs", 1, 1}},
      {"a() = 1", {"EmptyIndices", 1, 2}},
      {"[a, b()] = f(x)", {"EmptyIndices", 1, 6}},
      {"x = 1\nc.d() = 2", {"EmptyIndices", 2, 4}},
  });
}

// An if without an else is reported at its end keyword, column 26 in the elseif case. For chained
// relations the place is the first operand: the parenthesized chain in c > (a ~= b >= d) is an
// expression of its own and starts at column 6.
TEST(GrammarDiagnostics, Equations) {
  // The equation stands on line 3 of the model.
  expect_stops({
      {in_equations("x == {1, 2}"), {"CellArrayInDeclarativeConstruct", 3, 6}},
      {in_equations("x == {1, 'm'; 2, 'm'}"), {"CellArrayInDeclarativeConstruct", 3, 6}},
      {in_equations("x == {1, 'm', 3}"), {"CellArrayInDeclarativeConstruct", 3, 6}},
      {in_equations("x == {;1, 2}"), {"CellArrayInDeclarativeConstruct", 3, 6}},
      {in_equations("x{1} == 1"), {"IllegalCellIndexInEquation", 3, 1}},
      // An LC after a dotted path applies to the whole path.
      {in_equations("y == a.b{1}"), {"IllegalCellIndexInEquation", 3, 6}},
      {in_equations("a.(b) == 1"), {"IllegalDotParenInEquation", 3, 1}},
      {in_equations("y == a.b.(c)"), {"IllegalDotParenInEquation", 3, 6}},
      {in_equations("if c, x end"), {"IfWithNoElse", 3, 9}},
      {in_equations("y == if c, x elseif d, z end"), {"IfWithNoElse", 3, 26}},
      {in_equations("a < b < c"), {"AmbiguousRelational", 3, 1}},
      {in_equations("a == (b) < c"), {"AmbiguousRelational", 3, 1}},
      {in_equations("c > (a ~= b >= d)"), {"AmbiguousRelational", 3, 6}},
  });
}

TEST(GrammarDiagnostics, CommandSyntaxIsRejected) {
  // The scanner reads command words only when its caller asks for them; the
  // listener asks right after the command's name.
  std::optional<qdf::LocationException> const failure = parse_failure("hold on off\n", [](Parser& parser) {
    // The listener below keeps this reference, so it may be called only while the parser that owns
    // the scanner is alive.
    Tokenizer& scanner = parser.impl()->lexer().tokenizer();
    parser.tokenListener([&scanner](Token const& token) {
      if (token.code() == TokenId::ID) scanner.state().lState = State::DUAL_ARG;
    });
  });
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(stop_of(*failure), (Stop{"IllegalUseOfCommandDuality", 1, 1}));
}

// Collects the warnings issued while it lives.
struct Warnings {
  // Declared before the handler, so it is destroyed after it and a warning cannot reach a vector
  // that is gone. The handler also holds this, so the object must stay where it was made.
  std::vector<qdf::Message> issued;
  qdf::Warning::ScopedHandler handler{[this](qdf::Message const& message) { issued.push_back(message); }};
};

TEST(GrammarDiagnostics, TheSingularEquationKeywordIsWarnedAboutAndKept) {
  Warnings warnings;
  ParseTree const root = parse_text("component M\nequation\n x == 1\nend\nend");
  ASSERT_EQ(warnings.issued.size(), 1u);
  EXPECT_EQ(warnings.issued[0].id(), "quadrel:veltrix:compiler:core:parse:UseOfEquationDeprecated");
  // The warning names just the line of the keyword, 2 here, while the errors above give line and
  // column.
  EXPECT_EQ(warnings.issued[0].arguments(), (std::vector<catalog_core::MsgArgument>{u"2"}));
  EXPECT_EQ(shape(root.child(1).child(4)), "EquationsBlock(EQUATION AvPairs() EqnItems(Eq(Subsref(x) EQ 1)) END)");
}

TEST(GrammarDiagnostics, NamesThatAreNotTheFilesStemAreWarnedAbout) {
  struct NameCase {
    char const* text;
    std::u16string file;
    std::vector<catalog_core::MsgArgument> warning;  // none when empty
    char const* id = "";
  };
  char const* const model = "component M\nend";
  char const* const function = "\nfunction y = f(x)\ndefinitions\nend\nend";
  // The directory lib/ makes no difference to the comparison, but m and M count as different
  // names. An empty file name leaves nothing to compare, and no warning follows.
  std::vector<NameCase> const cases{
      {model, u"lib/N.vlx", {u"lib/N.vlx:1", u"M"}, "InconsistentModelNameAndFileName"},
      {model, u"m.vlx", {u"m.vlx:1", u"M"}, "InconsistentModelNameAndFileName"},
      {model, u"lib/M.vlx", {}},
      {model, u"", {}},
      {function, u"g.vlx", {u"g.vlx:2", u"f"}, "InconsistentFunctionNameAndFileName"},
      {function, u"f.vlx", {}},
  };
  for (NameCase const& c : cases) {
    SCOPED_TRACE(c.text);
    SCOPED_TRACE(std::string(c.file.begin(), c.file.end()));
    Warnings warnings;
    ParseTree const root = parse_text(c.text, c.file);
    EXPECT_TRUE(root.isNonTerminalType(NonTerminal::FileGoal));
    if (c.warning.empty()) {
      EXPECT_TRUE(warnings.issued.empty());
      continue;
    }
    ASSERT_EQ(warnings.issued.size(), 1u);
    EXPECT_EQ(warnings.issued[0].msgId().name(), c.id);
    EXPECT_EQ(warnings.issued[0].arguments(), c.warning);
  }
}

TEST(GrammarDiagnostics, WarningsLeaveTheParseGoingInTheOrderTheyAreFound) {
  Warnings warnings;
  // 64 characters is past the length the scanner accepts without a warning, so one warning comes
  // from scanning and not from the grammar.
  std::string const name(64, 'n');
  ParseTree const root =
      parse_text("component M\nequation\n x == 1\nend\nequation\n " + name + " == 2\nend\nend", u"lib/N.vlx");
  EXPECT_TRUE(root.isNonTerminalType(NonTerminal::FileGoal));
  std::vector<std::string> ids;
  for (qdf::Message const& message : warnings.issued) ids.push_back(message.id());
  EXPECT_EQ(ids, (std::vector<std::string>{"quadrel:veltrix:compiler:core:parse:UseOfEquationDeprecated",
                                           "quadrel:veltrix:compiler:core:parse:UseOfEquationDeprecated",
                                           "quadrel:veltrix:compiler:core:lex:warnings:MaxNameLengthExceeded",
                                           "quadrel:veltrix:compiler:core:parse:InconsistentModelNameAndFileName"}));
}

TEST(GrammarDiagnostics, AWarningBeforeASyntaxErrorIsStillIssued) {
  Warnings warnings;
  std::optional<qdf::LocationException> const failure =
      test_support::parse_failure("component M\nequation\n x == 1\nend\nend\nend");
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(stop_of(*failure), (Stop{"IllegalReservedKeywordUsage", 6, 1}));
  ASSERT_EQ(warnings.issued.size(), 1u);
  EXPECT_EQ(warnings.issued[0].msgId().name(), "UseOfEquationDeprecated");
}

// Checks the grammar makes for constructs that no text reaches in its
// current form: they guard the record against actions called out of place.
TEST(GrammarDiagnostics, NoStatementMayFollowACompletedFunctionAtTheTopLevel) {
  using test_support::leaf;
  using test_support::node;
  ParserImpl record(qdf::AsciiString(""), qdf::FileName());
  ParseTree const statement = node(NonTerminal::ExprStmt, {leaf(TokenId::ID, u"x"), leaf(TokenId::EOL, u"")});
  ParseTree const function = node(NonTerminal::NonExprStmt, {node(NonTerminal::ClosedFcnDef, {})});
  ParseTree const separator = leaf(TokenId::SEMI, u"");

  EXPECT_NO_THROW(grammar::appendStatement(record, node(NonTerminal::Stmts), statement));
  // With a function name on record and no function open, separators and further functions still
  // pass but a plain statement does not. A depth of 1 lets the same statement through, as it then
  // belongs to a function's body.
  record.functionName = qdf::UTableString(u"f");
  EXPECT_NO_THROW(grammar::appendStatement(record, node(NonTerminal::Stmts), separator));
  EXPECT_NO_THROW(grammar::appendStatement(record, node(NonTerminal::Stmts), function));
  record.openFunctionDepth = 1;
  EXPECT_NO_THROW(grammar::appendStatement(record, node(NonTerminal::Stmts), statement));
  record.openFunctionDepth = 0;
  try {
    grammar::appendStatement(record, node(NonTerminal::Stmts), statement);
    ADD_FAILURE() << "no diagnostic";
  } catch (qdf::LocationException const& failure) {
    EXPECT_EQ(failure.message().msgId().name(), "StatementNotInAFunction");
    // The place comes from the record's current token and not from the statement passed in.
    EXPECT_EQ(failure.location(), record.currentToken().location());
    ASSERT_EQ(failure.message().arguments().size(), 2u);
    EXPECT_EQ(std::get<std::u16string>(failure.message().arguments()[1]), u"f");
  }
}

TEST(GrammarDiagnostics, NoEquationsBlockOpensInsideAnother) {
  ParserImpl record(qdf::AsciiString(""), qdf::FileName());
  record.inEquations = true;
  for (TokenId::Value keyword : {TokenId::EQUATIONS, TokenId::EQUATION}) {
    Warnings warnings;
    // leaf takes its position counted from zero and a Stop counts from one, so 4, 2 here is
    // expected as 5, 3. Both keywords carry the same text; the token's code tells them apart.
    ParseTree const token = test_support::leaf(keyword, u"equations", 4, 2);
    try {
      grammar::equationsKeyword(record, token);
      ADD_FAILURE() << "no diagnostic";
    } catch (qdf::LocationException const& failure) {
      EXPECT_EQ(stop_of(failure), (Stop{"IllegalNestedEquation", 5, 3}));
    }
    // The deprecation is told before the nesting error.
    EXPECT_EQ(warnings.issued.size(), keyword == TokenId::EQUATION ? 1u : 0u);
  }
}

}  // namespace
}  // namespace veltrix::compiler::core
