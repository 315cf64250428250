#include <gtest/gtest.h>

#include <functional>
#include <qdf/LocationException.hpp>
#include <stdexcept>
#include <string>
#include <tk/utf.hpp>
#include <vald2/core/ValueTokensToValue.hpp>
#include <veltrix/compiler/core/parser/ast/ExprPrinter.hpp>
#include <veltrix/compiler/core/parser/ast/Model.hpp>
#include <veltrix/compiler/core/parser/ast/build/ASTBuilder.hpp>
#include <veltrix/compiler/core/parser/parse/FunctionText.hpp>
#include <veltrix/compiler/core/parser/parse/detail/ChildPositions.hpp>
#include <veltrix/compiler/core/setup/SetupDiagnostics.hpp>
#include <veltrix/compiler/core/setup/SetupExpr.hpp>

#include "setup/SetupHelpers.hpp"

namespace veltrix::compiler::core {
namespace {

using setup_test::converted;
using setup_test::first_body_line;
using setup_test::Lookup;
using setup_test::printed;
using setup_test::setup_function;
using Block = kerv::core::tmpl::Expressions<SimpleSetupStmt>;

// The message exception the conversion of `body` raises.
qdf::MessageException failure_of(std::string const& body, SetupMessageLookup const& lookup) {
  try {
    to_simple_setup_stmt(setup_function(body), lookup);
  } catch (qdf::MessageException const& failure) {
    return failure;
  }
  ADD_FAILURE() << "no diagnostic for " << body;
  return qdf::MessageException(qdf::Message(catalog_core::BaseMsgID("none", "none", 0, {})));
}

// The line of the body, counted from 0, that a failure's one frame names.
unsigned long body_line(qdf::MessageException const& failure) {
  EXPECT_EQ(failure.stack().size(), 1u);
  if (failure.stack().empty()) return ~0ul;
  EXPECT_EQ(failure.stack()[0].fileName(), qdf::FileName(setup_test::file_name));
  EXPECT_EQ(failure.stack()[0].text(), u"");
  return failure.stack()[0].line() - first_body_line;
}

TEST(SimpleSetupConversion, DiagnosticsNameTheOffendingLine) {
  struct Case {
    char const* body;
    char const* diagnostic;
    unsigned long line;
  };
  Case const cases[] = {
      {"x = 1,", "SimpleSetupMissingSemicolonInAssignment", 0},
      {"\nx = ...\n  1", "SimpleSetupMissingSemicolonInAssignment", 1},
      {"[x] = 1,", "SimpleSetupMissingSemicolonInAssignment", 0},
      {"[a, b] = f;", "SimpleSetupWithMultipleLhs", 0},
      {"[] = f;", "SimpleSetupWithZeroLhs", 0},
      {"\na(1) = 1;", "SimpleSetupIllegalIndexingLhs", 1},
      {"a(1).b = 1;", "SimpleSetupIllegalIndexingLhs", 0},
      {"a ...\n.b(1).c = 1;", "SimpleSetupIllegalIndexingLhs", 1},
      {"a.b ...\n.c(1) = 1;", "SimpleSetupIllegalIndexingLhs", 1},
      {"value(x, 'm') = 1;", "SimpleSetupUnsupportedStatement", 0},
      {"for i = 1\n  x = 1;\nend", "SimpleSetupUnsupportedStatement", 0},
      {"while c\nend", "SimpleSetupUnsupportedStatement", 0},
      {"switch c\n  case 1\n    x = 1;\nend", "SimpleSetupUnsupportedStatement", 0},
      {"x;", "SimpleSetupUnsupportedStatement", 0},
      {"x + 1", "SimpleSetupUnsupportedStatement", 0},
      {"return;", "SimpleSetupUnsupportedStatement", 0},
      {"myErr('a:b', ...\n  x)", "SimpleSetupInvalidDiagnosticArgument", 1},
      {"myWarn('a:b', ...\n  1)", "SimpleSetupInvalidDiagnosticArgument", 1},
      {"unknown('a:b', 't');", "SimpleSetupUnsupportedStatement", 0},
      {"unknown(x, 1 + 2);", "SimpleSetupUnsupportedStatement", 0},
      {"x = {1};", "SimpleSetupUnsupportedExpression", 0},
      {"x = ...\n  {1};", "SimpleSetupUnsupportedExpression", 1},
      {"a(1)(2) = ...\n  {1};", "SimpleSetupUnsupportedExpression", 0},
      {"a(1) = ...\n  {1};", "SimpleSetupUnsupportedExpression", 1},
      {"if {1}\nend", "SimpleSetupUnsupportedExpression", 0},
      {"if p\nelseif q\nelseif ...\n  {1}\nend", "SimpleSetupUnsupportedExpression", 3},
      {"if p\n  x = 1;\nelse\n  if q\n    y = 1;\n  elseif r\n    z = 1,\n  end\nend",
       "SimpleSetupMissingSemicolonInAssignment", 6},
      {"if p\n  x = 1;\n  for i = 1\n  end\nend", "SimpleSetupUnsupportedStatement", 2},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.body);
    Lookup lookup;
    qdf::MessageException const failure = failure_of(c.body, lookup.function());
    catalog_core::BaseMsgID const& id = failure.message().msgId();
    EXPECT_EQ(id.component(), "quadrel:veltrix:compiler:core:setup");
    EXPECT_EQ(id.name(), c.diagnostic);
    EXPECT_TRUE(id.arguments().empty());
    EXPECT_EQ(body_line(failure), c.line);
  }
}

TEST(SimpleSetupConversion, TheDiagnosticsAreOneTable) {
  namespace diag = quadrel::veltrix::compiler::core::setup;
  EXPECT_EQ(diag::SimpleSetupWithZeroLhs().id(), "quadrel:veltrix:compiler:core:setup:SimpleSetupWithZeroLhs");
  EXPECT_EQ(diag::SimpleSetupIllegalIndexingLhs::argument_count, 0u);
}

TEST(SimpleSetupConversion, BlocksFlattenAndSingleStatementsStandForThemselves) {
  Lookup lookup;
  EXPECT_EQ(to_simple_setup_stmt(ParseTree(), lookup.function()), SimpleSetupStmt());
  EXPECT_EQ(to_simple_setup_stmt(ParseTree(), SetupMessageLookup()), SimpleSetupStmt());
  EXPECT_TRUE(lookup.asked.empty());

  EXPECT_EQ(converted(""), SimpleSetupStmt());
  EXPECT_EQ(converted(";;,\n\n ; ,"), SimpleSetupStmt());
  SimpleSetupStmt const one = converted(";\nx = 1;\n,");
  ASSERT_EQ(one.id(), SimpleSetupStmt::index_of<SimpleSetupAsgnStmt>);
  EXPECT_EQ(printed(one), "x = 1;\n");
  SimpleSetupStmt const two = converted("x = 1;\n\ny.z = 2;");
  ASSERT_EQ(two.id(), SimpleSetupStmt::index_of<Block>);
  EXPECT_EQ(two.get<Block>().size(), 2u);
  EXPECT_EQ(printed(two), "x = 1;\ny.z = 2;\n");
  EXPECT_EQ(converted("[x] = 1;"), converted("x = 1;"));

  // Empty if statements stay; a branch of one statement is that statement.
  SimpleSetupStmt const empty = converted("if p\nend");
  ASSERT_EQ(empty.id(), SimpleSetupStmt::index_of<SimpleSetupIfStmt>);
  EXPECT_EQ(empty.get<SimpleSetupIfStmt>().branch(true), SimpleSetupStmt());
  EXPECT_EQ(empty.get<SimpleSetupIfStmt>().branch(false), SimpleSetupStmt());
  SimpleSetupStmt const single = converted("if p\n  ;\n  x = 1;\n  ,\nelse\nend");
  EXPECT_EQ(single.get<SimpleSetupIfStmt>().branch(true).id(), SimpleSetupStmt::index_of<SimpleSetupAsgnStmt>);
  EXPECT_EQ(single.get<SimpleSetupIfStmt>().branch(false), SimpleSetupStmt());
  SimpleSetupStmt const nested = converted("if p\n  x = 1;\n  if q\n    y = 1;\n  end\nend\nz = 1;");
  ASSERT_EQ(nested.get<Block>().size(), 2u);
  EXPECT_EQ(nested.get<Block>()[0].get<SimpleSetupIfStmt>().branch(true).get<Block>().size(), 2u);
}

TEST(SimpleSetupConversion, ElseifClausesNestInElseBranches) {
  SimpleSetupStmt const chain = converted("if a\n  x = 1;\nelseif b\n  x = 2;\nelseif c\n  x = 3;\nend");
  auto const assign = [](char const* value) {
    return SimpleSetupStmt(SimpleSetupAsgnStmt(Name("x"), *to_setup_expr(setup_test::expression_tree(value))));
  };
  auto const name = [](char const* text) { return *to_setup_expr(setup_test::expression_tree(text)); };
  SimpleSetupStmt const expected = SimpleSetupIfStmt(
      name("a"), assign("1"),
      SimpleSetupIfStmt(name("b"), assign("2"), SimpleSetupIfStmt(name("c"), assign("3"), SimpleSetupStmt())));
  EXPECT_EQ(chain, expected);
  EXPECT_EQ(converted("if a\nelseif b\nelse\n  x = 1;\nend"),
            SimpleSetupStmt(SimpleSetupIfStmt(name("a"), SimpleSetupStmt(),
                                              SimpleSetupIfStmt(name("b"), SimpleSetupStmt(), assign("1")))));
}

TEST(SimpleSetupConversion, DiagnosticCallsGoThroughTheCallersBuilder) {
  Lookup lookup;
  SimpleSetupStmt const error = to_simple_setup_stmt(setup_function("myErr('a:b', 'it''s')"), lookup.function());
  ASSERT_EQ(lookup.asked, std::vector<std::string>{"myErr"});
  ASSERT_EQ(lookup.arguments.size(), 2u);
  EXPECT_EQ(lookup.arguments[1], u"it''s");
  SimpleSetupErrorStmt const& made = error.get<SimpleSetupErrorStmt>();
  EXPECT_EQ(made.messageId().view(), "a:b");
  EXPECT_EQ(made.text(), u"it''s");
  // The call's range, whatever the builder set: from myErr to ")".
  qdf::Location const begin(qdf::FileName(setup_test::file_name), qdf::LineColumn(first_body_line, 0));
  qdf::Location const end(qdf::FileName(setup_test::file_name), qdf::LineColumn(first_body_line, 20));
  EXPECT_EQ(made.range(), qdf::Range(begin, end));

  EXPECT_EQ(converted("myWarn('a:b', 't');").id(), SimpleSetupStmt::index_of<SimpleSetupWarningStmt>);
  EXPECT_EQ(converted("myWarn('a:b', 't');"), converted("myWarn('a:b', 't')"));
  EXPECT_EQ(converted("myWarn()").get<SimpleSetupWarningStmt>().text(), u"");

  // The builder is called only when every argument is a text; an unknown
  // name is not looked at further.
  Lookup refused;
  EXPECT_THROW(to_simple_setup_stmt(setup_function("myErr('a:b', x)"), refused.function()), qdf::MessageException);
  EXPECT_TRUE(refused.arguments.empty());
  Lookup unknown;
  EXPECT_THROW(to_simple_setup_stmt(setup_function("other(x)\nmyErr('a:b', 't')"), unknown.function()),
               qdf::MessageException);
  EXPECT_EQ(unknown.asked, std::vector<std::string>{"other"});
}

// A lookup whose builder of myErr raises `failure`.
template <class Failure>
SetupMessageLookup raising(Failure failure) {
  return [failure](qdf::NbId const&) -> boost::optional<SetupMessageBuilder> {
    return SetupMessageBuilder(
        [failure](std::vector<std::u16string> const&) -> boost::variant<SimpleSetupErrorStmt, SimpleSetupWarningStmt> {
          throw failure;
        });
  };
}

TEST(SimpleSetupConversion, ExceptionsOfTheCallerLeaveAsTheyCame) {
  std::string const body = "x = 1;\nif p\n  myErr('a:b')\nend";
  qdf::Message const message(catalog_core::BaseMsgID("caller", "Refused", 0, {}));

  qdf::MessageException plain(message);
  EXPECT_EQ(body_line(failure_of(body, raising(plain))), 2u);

  qdf::MessageException framed(message);
  qdf::StackFrame const own(qdf::FileName(u"own.vlx"), u"own", 41);
  framed.stack({own});
  qdf::MessageException const kept = failure_of(body, raising(framed));
  ASSERT_EQ(kept.stack().size(), 1u);
  EXPECT_EQ(kept.stack()[0], own);

  qdf::Location const where(qdf::FileName(u"other.vlx"), qdf::LineColumn(7, 3));
  try {
    to_simple_setup_stmt(setup_function(body), raising(qdf::LocationException(message, where, true)));
    ADD_FAILURE() << "no exception";
  } catch (qdf::LocationException const& located) {
    EXPECT_EQ(located.location(), where);
    EXPECT_EQ(located.message().msgId().name(), "Refused");
    EXPECT_EQ(body_line(located), 2u);
  }

  EXPECT_THROW(to_simple_setup_stmt(setup_function(body), raising(std::runtime_error("elsewhere"))),
               std::runtime_error);
  SetupMessageLookup const throwingLookup = [&message](qdf::NbId const&) -> boost::optional<SetupMessageBuilder> {
    throw qdf::MessageException(message);
  };
  EXPECT_EQ(body_line(failure_of(body, throwingLookup)), 2u);

  EXPECT_THROW(to_simple_setup_stmt(setup_function(body), SetupMessageLookup()), std::bad_function_call);
  SetupMessageLookup const emptyBuilder = [](qdf::NbId const&) { return boost::make_optional(SetupMessageBuilder()); };
  EXPECT_THROW(to_simple_setup_stmt(setup_function(body), emptyBuilder), std::bad_function_call);
}

TEST(SimpleSetupConversion, RefusesTreesThatAreNoSetupFunction) {
  Lookup lookup;
  ParseTree const function = setup_function("x = 1;");
  for (ParseTree const& tree :
       {setup_test::body_of(function), function.child(0), ParseTree(Token(TokenId::ID, qdf::Location(), u"x", 1))})
    EXPECT_THROW(to_simple_setup_stmt(tree, lookup.function()), std::logic_error);
}

// A model prints its setup function from the parse tree; the printed text
// converts to the same statements, message ranges aside.
TEST(SimpleSetupConversion, PrintedSetupFunctionsConvertAlike) {
  char const* const bodies[] = {
      "if a.b > 1\n  x = [1, 2; 3 4]';\nelseif c, myErr('a:b', 'it''s')\nelse\n  y.z = value(w, 'K');\nend",
      "x = 1;; y = -x:2:10;\n\n  myWarn('c:d', 'w')",
  };
  for (char const* body : bodies) {
    SCOPED_TRACE(body);
    Lookup lookup;
    ParseTree const function = setup_function(body);
    std::u16string text;
    append_function_text(text, function, 2, 2);
    std::string const component = "component M\n" + tk::utf::utf16_to_utf8(text) + "\nend\n";
    ParseTree const again = setup_test::setup_of(setup_test::parse_file(component));
    EXPECT_EQ(strip(to_simple_setup_stmt(again, lookup.function())),
              strip(to_simple_setup_stmt(function, lookup.function())));
  }
}

// The setup function of a sample model, from the file's text.
TEST(SimpleSetupConversion, SampleModelConvertsEndToEnd) {
  std::string const text = build_test::sample("Thermistor.vlx");
  ASSERT_FALSE(text.empty());
  SetupMessageLookup const lookup = [](qdf::NbId const& name) -> boost::optional<SetupMessageBuilder> {
    bool const error = name.view() == "error";
    if (!error && name.view() != "warning") return boost::none;
    return SetupMessageBuilder([error](std::vector<std::u16string> const& texts)
                                   -> boost::variant<SimpleSetupErrorStmt, SimpleSetupWarningStmt> {
      qdf::MessageId const id =
          *qdf::MessageId::make(std::string_view(error ? "Thermistor:invalid" : "Thermistor:odd"));
      if (error) return SimpleSetupErrorStmt(id, texts.at(0), qdf::Range());
      return SimpleSetupWarningStmt(id, texts.at(0), qdf::Range());
    });
  };
  ParseTree const tree = setup_test::parse_file(text, u"Thermistor.vlx");
  Model const model =
      ASTBuilder(vald2::core::ValueTokensToValue()).buildModel(tree.child(children::FileGoal::main), FileSource::closed);
  ASSERT_TRUE(model.hasSetupFunctionParseTree());
  SimpleSetupStmt const setup = to_simple_setup_stmt(model.setupFunctionParseTree(), lookup);
  EXPECT_EQ(printed(setup, 1),
            "  if R0 <= 0\n"
            "    error('Thermistor:invalid', 'R0 must be positive.');\n"
            "  elseif alpha < 0\n"
            "    warning('Thermistor:odd', 'alpha is negative: the resistance falls with T.');\n"
            "  end\n"
            "  limits = [T0, T0 + 100; 0, 1e3]';\n");
}

TEST(SimpleSetupConversion, AModelWithoutSetupFunctionNeverAsksTheLookup) {
  ParseTree const file = setup_test::parse_file("component M\nparameters\n  p = 1;\nend\nend\n");
  Model const model =
      ASTBuilder(vald2::core::ValueTokensToValue()).buildModel(file.child(children::FileGoal::main), FileSource::closed);
  ASSERT_FALSE(model.hasSetupFunctionParseTree());
  Lookup lookup;
  EXPECT_EQ(to_simple_setup_stmt(model.setupFunctionParseTree(), lookup.function()), SimpleSetupStmt());
  EXPECT_TRUE(lookup.asked.empty());
}

}  // namespace
}  // namespace veltrix::compiler::core
