/*
 * Checks that append_function_text prints a setup function's tree as source text that parses back
 * to an equal tree. Most tests wrap a function in a small component, parse it, take the function's
 * section out with setup_of and hand it to expect_round_trip, which prints, parses and prints
 * again. Others compare exact text for chosen layouts, or pass in hand-made trees that the parser
 * or the printer refuses. The remaining tests go to great length and depth, and over model files
 * on disk and the benchmark corpus.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>
#include <veltrix/compiler/core/parser/parse/FunctionText.hpp>
#include <veltrix/compiler/core/parser/parse/Parser.hpp>

#include "Corpus.hpp"
#include "parser/parse/GrammarHelpers.hpp"
#include "parser/parse/TextHelpers.hpp"
#include "parser/parse/TreeHelpers.hpp"

namespace veltrix::compiler::core {
namespace {

using test_support::leaf;
using test_support::narrow;
using test_support::node;
using test_support::parse_failure;
using test_support::parse_text;
using test_support::stop_of;

std::string in_component(std::string_view setup) { return "component M\n" + std::string(setup) + "\nend\n"; }

// The setup function of the model in a parsed file: its NonExprStmt section.
ParseTree setup_of(ParseTree const& root) {
  // Child 1 of the file's root is taken unchecked, so the root must have one; has_setup tests for
  // that first. The search skips the model's first four children and returns the first section
  // that matches.
  ParseTree const& model = root.child(1);
  for (std::size_t i = 4; i < model.count(); ++i)
    if (model.child(i).isNonTerminalType(NonTerminal::NonExprStmt)) return model.child(i);
  return ParseTree();
}

// The conditions run left to right: the count and the Model node are confirmed before setup_of
// reaches into child 1. A model without a setup gives an empty tree there, whose type is not
// NONTERMINAL.
bool has_setup(ParseTree const& root) {
  return root.count() == 3 && root.child(1).isNonTerminalType(NonTerminal::Model) &&
         setup_of(root).type() == ParseTreeData::NONTERMINAL;
}

// As a model prints its setup function: one step in from the model's line.
std::u16string text_of(ParseTree const& function, unsigned long indent = 2, unsigned long step = 2) {
  // indent is the margin of the function's own line and step is what a level adds: with 2 and 2
  // the header stands two spaces in and its statements four.
  std::u16string out;
  append_function_text(out, function, indent, step);
  return out;
}

ParseTree setup_read_back(std::u16string_view text) { return setup_of(parse_text(in_component(narrow(text)))); }

// The text reads back into the same tree, whose text is the same again.
void expect_round_trip(ParseTree const& function) {
  std::u16string const text = text_of(function);
  ParseTree const again = setup_read_back(text);
  // The printed function has moved, for instance from the margin to two spaces in, so equal has to
  // hold although the tokens stand elsewhere. The text check then shows layout that would shift
  // from one pass to the next.
  EXPECT_TRUE(function.equal(again)) << narrow(text);
  EXPECT_EQ(narrow(text_of(again)), narrow(text));
}

// name becomes the last part of the test's name, so it must be unique in the list and use only
// letters, digits and underscores, as GoogleTest asks.
struct Form {
  char const* name;
  char const* setup;
};

class FunctionTextForms : public testing::TestWithParam<Form> {};

TEST_P(FunctionTextForms, ReadsBackToTheSameTreeAndText) {
  ParseTree const root = parse_text(in_component(GetParam().setup));
  ASSERT_TRUE(has_setup(root));
  expect_round_trip(setup_of(root));
}

// The generator at the end labels a case by its form instead of its position, so inserting or
// reordering forms leaves the other test names unchanged.
INSTANTIATE_TEST_SUITE_P(
    EveryForm, FunctionTextForms,
    testing::Values(
        Form{"Assignments", "function setup\n  x = 1;\n  a(2, 3) = x\n  s.f{1}.g = 2;\nend"},
        Form{"MultipleAssignment", "function setup\n  [a, b] = size(m);\n  [c] = f(1)\nend"},
        Form{"ExpressionStatements", "function setup\n  disp(x)\n  x\n  x;\n  'text'\nend"},
        Form{"SeparatorsKeptApart", "function setup\n  a = 1; b = 2, c = 3\n  d = 4;\n\n\n  ;, ;\n  e = 5,\nend"},
        Form{"IfElseifElse",
             "function setup\n  if a > 1\n    x = 1;\n  elseif a < 0\n    x = 2;\n  elseif a == 0, x = 3;\n"
             "  else\n    x = 4;\n  end\nend"},
        Form{"IfOnOneLine",
             "function setup\n  if a, b = 1, end\n  if a b = 1; end\n  if a end\n  if a; else; end\nend"},
        Form{"Switch",
             "function setup\n  switch k\n    case 1\n      x = 1;\n    case {2, 3}\n      x = 2;\n    otherwise\n"
             "      x = 3;\n  end\n  switch k case 'a', end\n  switch k\n  end\nend"},
        Form{"For", "function setup\n  for k = 1:10\n    s = s + k;\n  end\n  for (k = 1:n) s = s + k; end\nend"},
        Form{"WhileBreakContinueReturn",
             "function setup\n  while true\n    if x, break; end\n    continue\n  end\n  return;\n  return\nend"},
        Form{"NestedBlocks",
             "function setup\n  for i = 1:n\n    while i > 0\n      if i == 2\n        switch i\n          case 2\n"
             "            i = i - 1;\n        end\n      end\n    end\n  end\nend"},
        Form{"BinaryOperators",
             "function setup\n  x = a || b && c | d & e;\n  y = a < b; y = a <= b; y = a > b; y = a >= b;\n"
             "  y = a == b; y = a ~= b; y = a < b < c;\n  z = a + b - c * d .* e / f ./ g \\ h .\\ k;\nend"},
        Form{"PrefixOperatorsAndExponents",
             "function setup\n  x = -a + +b - ~c - -d;\n  p = a^-b; q = a.^+c; r = a^~b; s = a^-b^c;\n"
             "  t = 2^.5; u = 1. ^ 2; v = -a^b; w = a^b^c; y = 1..^2;\nend"},
        Form{"Transposes",
             "function setup\n  x = a'; y = a.'; z = a''; w = s.f'; v = s.f.';\n  u = 'it''s'.'; t = ['ab']';\n"
             "  r = [x' y']; q = (a + b)'; p = f(1)'; o = c{1}'; n = 2';\nend"},
        Form{"Ranges",
             "function setup\n  r = 1:10; s = 1:2:10; t = a:b:c:d; x = v(2:end);\n  y = v(end); z = v(end - 1, :);\n"
             "  w = m(:); u = [1:3]; q = -1:-1:-5;\nend"},
        Form{"MatricesAndCellArrays",
             "function setup\n  m = [1 2; 3 4]; n = [1, 2\n    3, 4]; e = []; f = [1;]; g = [,;1]; h = [1;,;2];\n"
             "  c = {1, 'two'; [3 4], {}}; d = {}; k = [x -y]; l = [x - y]; o = [[1, 2]; [3, 4]];\n"
             "  j = [1, 2,]; i = [;1]; b = {x, 'kg'; y, 'm'};\nend"},
        Form{"FieldsAndDynamicFields",
             "function setup\n  x = s.a.b; s.c = 1; y = s.(name); s.(n) = 2;\n  z = s.a(1).b{2}; c{1} = 2;\n"
             "  v = s.end + s.if + s.value;\nend"},
        Form{"KeywordsAsNames", "function setup\n  mode = 1; x = initial + entry; value = mode;\nend"},
        Form{"AnonymousFunctionsAndHandles",
             "function setup\n  f = @(x) x.^2 + 1; g = @() 42; h = @sin; k = @pkg.fn;\n"
             "  m = @(x, y) @(z) x + y + z; n = [@(x) x, @cos];\nend"},
        Form{"StringsWithDoubledQuotes",
             "function setup\n  s = 'it''s'; t = ''; u = ''''; disp('a, b; c % d');\n"
             "  v = ['x', 'y''']; w = {'''a'''};\nend"},
        Form{"NumbersAsWritten",
             "function setup\n  n = [1, 1., .5, 1.5e-3, 2E+10, 3i, 4.5j, 1d3, 2.5e-3j, 007];\n"
             "  m = 1. * 2; k = 1.:3;\nend"},
        Form{"Parentheses", "function setup\n  x = (a + b) * c; y = ((a)); z = -(a - b)'; w = (a < b) < c;\nend"},
        Form{"CallsWithSeveralArguments",
             "function setup\n  x = f(a, b, :, end, 'c'); y = g(); z = h(1)(2); w = k{1, end}(3);\nend"},
        Form{"FieldValueArraysAndUnits",
             "function setup\n  p = {a = 1, b = 'x'}; q = {1, 'm/s'}; v = value(x, 'm'); r = {a = end};\nend"},
        Form{"OneOutput", "function y = setup(x)\n  y = x;\nend"},
        Form{"ManyOutputs", "function [a, b] = setup(x, y)\n  a = x; b = y;\nend"},
        Form{"NoOutputsInBrackets", "function [] = setup()\nend"}, Form{"HeaderAndEndOnOneLine", "function setup end"},
        Form{"BodyOnTheHeaderLine", "function setup; x = 1; end"},
        Form{"EmptyBodyOfSeparators", "function setup()\n\n  ;\n\nend"},
        Form{"FunctionNamedEnd", "function y = end(x)\n  y = x;\nend"},
        Form{"DottedFunctionName", "function a.b\nend"}),
    [](testing::TestParamInfo<Form> const& info) { return std::string(info.param.name); });

// The tree keeps which statements end in ";" (their value is not shown),
// which in "," and which in a line end, and every blank line.
TEST(FunctionText, WritesTheLayoutOfItsLevels) {
  // The source breaks the matrix row at a line end, adds a comment and continues a line with dots;
  // none of the three is kept in the expected text, while the blank line is.
  ParseTree const root =
      parse_text(in_component("function y = setup(x)\n"
                              "  y = x; z = [1 2\n"
                              "  3 4];\n"
                              "\n"
                              "  if y > 0, y = -y; end\n"
                              "  for k = 1:3 % a comment\n"
                              "    y = y + ...\n"
                              "      k';\n"
                              "  end\n"
                              "  switch y, case 1, otherwise, y = 2; end\n"
                              "end"));
  // With an indent of 4 and a step of 3 the header stands at 4 spaces, the body at 7 and the
  // loop's body at 10. The switch loses its comma and its cases move to the next line, while the
  // separators after case and otherwise stay.
  EXPECT_EQ(narrow(text_of(setup_of(root), 4, 3)),
            "    function y = setup(x)\n"
            "       y = x; z = [1, 2; 3, 4];\n"
            "\n"
            "       if y > 0, y = -y; end\n"
            "       for k = 1:3\n"
            "          y = y + k';\n"
            "       end\n"
            "       switch y\n"
            "          case 1, otherwise, y = 2; end\n"
            "    end");
}

// Forms the grammar reads and then refuses, printed from trees made by
// hand: each text reaches the parser's own diagnostic for the form.
TEST(FunctionText, WritesRefusedFormsAsTheParserReadsThem) {
  // Builds the seven children of a ClosedFcnDef: keyword, outputs, name, inputs, line end, body
  // and end. The body is at index 5, the slot that with_body replaces in the test below.
  auto function = [](char16_t const* name, ParseTree const& body) {
    return node(
        NonTerminal::NonExprStmt,
        {node(NonTerminal::ClosedFcnDef,
              {leaf(TokenId::FUNCTION_TOKEN, u"function"), node(NonTerminal::FcnNoOutputs), test_support::id(name),
               node(NonTerminal::NoFcnInputs), leaf(TokenId::EOL, u""), body, leaf(TokenId::END, u"end")})});
  };
  ParseTree const eol = leaf(TokenId::EOL, u"");
  ParseTree const nested =
      function(u"setup", node(NonTerminal::Stmts, {function(u"inner", node(NonTerminal::Stmts)), eol}));
  EXPECT_EQ(narrow(text_of(nested)), "  function setup()\n    function inner()\n    end\n  end");
  std::optional<qdf::LocationException> const failure = parse_failure(in_component(narrow(text_of(nested))));
  ASSERT_TRUE(failure);
  EXPECT_EQ(stop_of(*failure).name, "IllegalNestedFunction");

  // The token's text already carries its outer quotes and the doubled inner ones, so the printer
  // must copy it as it is; quoting it again would change the literal.
  ParseTree const literal = function(
      u"setup",
      node(NonTerminal::Stmts, {node(NonTerminal::ExprStmt,
                                     {node(NonTerminal::Assign, {test_support::id(u"x"), leaf(TokenId::EQUALS, u""),
                                                                 leaf(TokenId::STRING_LITERAL, u"\"say \"\"hi\"\"\"")}),
                                      eol})}));
  EXPECT_EQ(narrow(text_of(literal)), "  function setup()\n    x = \"say \"\"hi\"\"\"\n  end");
  std::optional<qdf::LocationException> const refused = parse_failure(in_component(narrow(text_of(literal))));
  ASSERT_TRUE(refused);
  EXPECT_EQ(stop_of(*refused).name, "UnsupportedStringLiteralInSetup");
}

// Trees the parser never makes are refused, and the text is left as it was.
TEST(FunctionText, RefusesTreesOfOtherShapes) {
  ParseTree const setup = setup_of(parse_text(in_component("function setup\n  x = 1;\nend")));
  ParseTree const& definition = setup.child(0);
  // Copies the parsed definition with only child 5, its body, exchanged. The frame around it stays
  // valid, so a refusal can only come from the statements.
  auto with_body = [&](ParseTree const& body) {
    std::vector<ParseTree> children;
    for (std::size_t i = 0; i < definition.count(); ++i) children.push_back(i == 5 ? body : definition.child(i));
    return node(NonTerminal::NonExprStmt, {ParseTree(NonTerminal::ClosedFcnDef, children)});
  };
  ParseTree const statement = definition.child(5).child(0);
  // The first four are wrong at the top: an empty tree, a definition without its section, a bare
  // statement, and a section with a child too many. The other four have a bad body: a try, a
  // statement without an ending, one without an expression, and an EOI token among the statements.
  std::vector<ParseTree> const refused{
      ParseTree(),
      definition,
      statement,
      node(NonTerminal::NonExprStmt, {definition, leaf(TokenId::EOL, u"")}),
      with_body(node(NonTerminal::Stmts, {node(NonTerminal::TryStmt, {leaf(TokenId::TRY, u"try")})})),
      with_body(node(NonTerminal::Stmts, {node(NonTerminal::ExprStmt, {statement.child(0)})})),
      with_body(node(NonTerminal::Stmts, {node(NonTerminal::ExprStmt, {ParseTree(), leaf(TokenId::EOL, u"")})})),
      with_body(node(NonTerminal::Stmts, {leaf(TokenId::EOI, u"")})),
  };
  for (ParseTree const& tree : refused) {
    SCOPED_TRACE(test_support::shape(tree));
    // The string starts out filled, so that both a header left behind by a late refusal and a
    // cleared string would show.
    std::u16string out = u"kept";
    EXPECT_THROW(append_function_text(out, tree, 0, 2), std::logic_error);
    EXPECT_EQ(narrow(out), "kept");
  }
}

// Lists and chains print without recursing once per link; nesting to the
// depth the parser accepts prints too.
TEST(FunctionTextDepth, TwoHundredThousandStatements) {
  std::string setup = "function setup\n";
  for (int i = 0; i < 200000; ++i) setup += "  x = 1;\n";
  ParseTree const root = parse_text(in_component(setup + "end"));
  expect_round_trip(setup_of(root));
}

TEST(FunctionTextDepth, ASumOfAMillionTerms) {
  std::string sum = "a";
  for (int i = 1; i < 1000000; ++i) sum += " + a";
  std::string const expected = "  function setup()\n    x = " + sum + ";\n  end";
  std::u16string text = text_of(setup_of(parse_text(in_component("function setup\n  x = " + sum + ";\nend"))));
  EXPECT_EQ(narrow(text), expected);
  // Each tree is released before the next is made: a million-term tree is
  // large, and its comparison is a walk of its own.
  text = text_of(setup_read_back(text));
  EXPECT_EQ(narrow(text), expected);
}

// Taken from the parser, so the two tests below move with its limit.
constexpr std::size_t nesting = Parser::max_nesting;

// The parser counts statements and prefix operators together: three of
// these levels are the signs inside.
TEST(FunctionTextDepth, StatementsNestedToTheLimit) {
  std::string setup = "function setup\n";
  // i % 3 opens an if, a for and a while in turn: 0, 1, 2 and then if again. One end closes
  // whichever was opened, so the closing loop has to run the same number of times.
  for (std::size_t i = 0; i < nesting - 3; ++i)
    setup += i % 3 == 0 ? "if a\n" : i % 3 == 1 ? "for k = 1:2\n" : "while b\n";
  setup += "x = -(-(-y));\n";
  for (std::size_t i = 0; i < nesting - 3; ++i) setup += "end\n";
  expect_round_trip(setup_of(parse_text(in_component(setup + "end"))));
}

TEST(FunctionTextDepth, PrefixOperatorsNestedToTheLimit) {
  // Half of the signs are minus and half are tilde; a limit of 10 would give five of each. With an
  // odd limit the division drops one, and the text stays one level short of it.
  std::string const operand = std::string(nesting / 2, '-') + std::string(nesting / 2, '~') + "x";
  expect_round_trip(setup_of(parse_text(in_component("function setup\n  y = " + operand + ";\nend"))));
}

// The setup functions written by hand and those of the benchmarks' corpus.
TEST(FunctionTextSources, SampleModelsReadBack) {
  std::size_t setups = 0;
  // The search stays in the directory itself; directory_iterator does not enter subdirectories.
  for (auto const& entry : std::filesystem::directory_iterator(VELTRIX_EXAMPLE_MODELS)) {
    if (entry.path().extension() != ".vlx") continue;
    SCOPED_TRACE(entry.path().string());
    // Binary mode hands the parser the line ends as they are stored in the file, with no
    // translation by the platform.
    std::ifstream file(entry.path(), std::ios::binary);
    std::string const text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ParseTree const root = parse_text(text, entry.path().u16string());
    if (!has_setup(root)) continue;
    ++setups;
    expect_round_trip(setup_of(root));
  }
  EXPECT_GE(setups, 1u);
}

TEST(FunctionTextSources, BenchmarkCorpusReadsBack) {
  std::size_t setups = 0;
  for (bench::SourceBuffer const& buffer : bench::corpus_buffers()) {
    SCOPED_TRACE(narrow(buffer.fileName().str()));
    ParseTree const root = Parser(buffer).parse();
    if (!has_setup(root)) continue;
    ++setups;
    expect_round_trip(setup_of(root));
  }
  // A corpus that lost most of its setups, or a has_setup that stopped recognizing them, would
  // fail here although the round trips that did run had passed.
  EXPECT_GE(setups, 100u);
}

}  // namespace
}  // namespace veltrix::compiler::core
