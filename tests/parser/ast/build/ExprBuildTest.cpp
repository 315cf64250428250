/*
 * Checks how expression text becomes AST nodes: the node kind, the operands, the literal text, the
 * source ranges and the diagnostics. Most tests go straight from a string to a built Expr through
 * a helper and then compare parts as printed text or as column spans. Spans are half-open and
 * count from column 0. One test works on the parse tree instead, to cover the numeric text taken
 * from it without building. The last two build very long and deeply nested input to guard the use
 * of the stack.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>
#include <veltrix/compiler/core/parser/ast/build/detail/BuildFunctions.hpp>

#include "parser/ast/build/BuildHelpers.hpp"

namespace {

using namespace build_test;

std::vector<std::string> operand_texts(OpExpr const& op) {
  std::vector<std::string> texts;
  for (unsigned long i = 0; i < op.numOfOperands(); ++i) texts.push_back(text_of(op.operandAt(i)));
  return texts;
}

// Operands are compared as printed text, so a swapped pair such as b, a for a ^ b fails. Pairs
// that look alike, such as x' and x.', or 1:10 and 1:2:10, must give different types.
TEST(BuildExpr, EveryOperatorNodeHasItsTypeAndItsOperandsInSourceOrder) {
  struct Case {
    char const* text;
    OpExprType type;
    std::vector<std::string> operands;
  };
  Case const cases[] = {
      {"der(x)", OpExprType::DER, {"x"}},
      {"x.der", OpExprType::DER, {"x"}},
      {"a ^ b", OpExprType::POWER, {"a", "b"}},
      {"a .^ b", OpExprType::DOT_POWER, {"a", "b"}},
      {"x'", OpExprType::TRANSPOSE, {"x"}},
      {"x.'", OpExprType::DOT_TRANSPOSE, {"x"}},
      {"~a", OpExprType::NOT, {"a"}},
      {"+a", OpExprType::UNARY_PLUS, {"a"}},
      {"-a", OpExprType::UNARY_MINUS, {"a"}},
      {"a * b", OpExprType::MUL, {"a", "b"}},
      {"a .* b", OpExprType::DOT_MUL, {"a", "b"}},
      {"a / b", OpExprType::DIV, {"a", "b"}},
      {"a ./ b", OpExprType::DOT_DIV, {"a", "b"}},
      {"a \\ b", OpExprType::RDIV, {"a", "b"}},
      {"a .\\ b", OpExprType::DOT_RDIV, {"a", "b"}},
      {"a + b", OpExprType::ADD, {"a", "b"}},
      {"a - b", OpExprType::SUB, {"a", "b"}},
      {"1:10", OpExprType::COLON, {"1", "10"}},
      {"1:2:10", OpExprType::COLON3, {"1", "2", "10"}},
      {"a < b", OpExprType::LT, {"a", "b"}},
      {"a <= b", OpExprType::LE, {"a", "b"}},
      {"a > b", OpExprType::GT, {"a", "b"}},
      {"a >= b", OpExprType::GE, {"a", "b"}},
      {"a == b", OpExprType::EQ, {"a", "b"}},
      {"a ~= b", OpExprType::NE, {"a", "b"}},
      {"a & b", OpExprType::AND, {"a", "b"}},
      {"a | b", OpExprType::OR, {"a", "b"}},
      {"a && b", OpExprType::ANDAND, {"a", "b"}},
      {"a || b", OpExprType::OROR, {"a", "b"}},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.text);
    Expr const built = build_expr(c.text);
    // The kind is asserted first because get<OpExpr>() below relies on it.
    ASSERT_EQ(built.id(), Expr::index_of<OpExpr>);
    EXPECT_EQ(built.get<OpExpr>().opType(), c.type);
    EXPECT_EQ(operand_texts(built.get<OpExpr>()), c.operands);
  }
}

TEST(BuildExpr, ASignedExponentIsThePrefixOperatorOfItsSign) {
  struct Case {
    char const* text;
    OpExprType sign;
  };
  for (Case const c :
       {Case{"a^-b", OpExprType::UNARY_MINUS}, {"a^+b", OpExprType::UNARY_PLUS}, {"a^~b", OpExprType::NOT}}) {
    SCOPED_TRACE(c.text);
    OpExpr const power = build_expr(c.text).get<OpExpr>();
    EXPECT_EQ(power.opType(), OpExprType::POWER);
    ASSERT_EQ(power.operandAt(1).id(), Expr::index_of<OpExpr>);
    OpExpr const& exponent = power.operandAt(1).get<OpExpr>();
    EXPECT_EQ(exponent.opType(), c.sign);
    EXPECT_EQ(operand_texts(exponent), std::vector<std::string>{"b"});
    // Skipping two characters drops the "a^": a^-b becomes a^(-b), which must build the same tree.
    EXPECT_EQ(build_expr(c.text), build_expr(std::string("a^(") + (c.text + 2) + ")"));
  }
}

TEST(BuildExpr, ParenthesesLeaveNoNodeAndTheNameKeepsItsOwnRange) {
  Expr const inner = build_expr("(a.b)");
  EXPECT_EQ(inner, build_expr("a.b"));
  // In (a.b) the name covers columns 1 to 3, so the span is (1, 4): the parentheses are gone from
  // the range as well as from the tree. Equality ignores this, as a.b on its own starts at 0.
  EXPECT_EQ(expr_range(inner), text_span(1, 4));
  EXPECT_EQ(expr_range(build_expr("((1) + x)").get<OpExpr>().operandAt(0)), text_span(2, 3));
}

TEST(BuildExpr, LeavesKeepTheirTextAsWritten) {
  // Numbers are kept as written, not converted: 007 keeps its zeros and 1d3 its d. Code that needs
  // a value has to interpret the text itself.
  for (char const* number : {"1.", ".5", "1d3", "2.5e-3j", "007"}) {
    Expr const built = build_expr(number);
    ASSERT_EQ(built.id(), Expr::index_of<NumberLiteral>) << number;
    EXPECT_EQ(built.get<NumberLiteral>().value().view(), number);
  }
  // The value loses the outer quotes and a doubled quote becomes one, but the range still measures
  // the source: 'it''s' is seven characters long and holds four. Doubling applies to the enclosing
  // kind of quote, so a single quote inside double quotes stays as it is.
  Expr const single = build_expr("'it''s'");
  EXPECT_EQ(single.get<CharacterVectorLiteral>().value(), u"it's");
  EXPECT_EQ(single.get<CharacterVectorLiteral>().range(), text_span(0, 7));
  EXPECT_EQ(build_expr("\"a\"\"b\"").get<CharacterVectorLiteral>().value(), u"a\"b");
  EXPECT_EQ(build_expr("\"it's\"").get<CharacterVectorLiteral>().value(), u"it's");
  EXPECT_EQ(build_expr("time").id(), Expr::index_of<Time>);
  EXPECT_EQ(expr_range(build_expr("time")), text_span(0, 4));
  // Here end is an index, the first positional argument of x, and sits at column 2 after the
  // parenthesis.
  Expr const end = build_expr("x(end)").get<Variable>().tail()->posArgs().at(0).expr()->get<EndIndex>();
  EXPECT_EQ(expr_location(end), text_at(2));
}

TEST(BuildExpr, ABareIdentifierTokenIsTheDefaultExpression) {
  ParseTree const items = items_of(parse_component("x"));
  // Hands the builder the identifier token itself, one level below the node that normally wraps a
  // name. The result equals Expr(), whose kind is Time, with an empty range; the name x is not in
  // it. A caller must therefore pass the wrapping node to get a Variable.
  Expr const built = plain_builder().buildExpr(items.child(0).child(children::EqnName::first));
  EXPECT_EQ(built.id(), Expr::index_of<Time>);
  EXPECT_EQ(built, Expr());
  EXPECT_EQ(expr_range(built), qdf::Range());
}

TEST(BuildExpr, MatricesDropRowsWithoutElements) {
  struct Case {
    char const* text;
    std::vector<std::size_t> rowSizes;
  };
  // Rows with nothing between semicolons vanish: [1;] and [;1] both give one row of one element,
  // and [;] gives none, just like [].
  Case const cases[] = {{"[1, 2; 3]", {2, 1}}, {"[1;]", {1}}, {"[]", {}}, {"[;]", {}}, {"[;1]", {1}}};
  for (Case const& c : cases) {
    SCOPED_TRACE(c.text);
    MatrixExpr const matrix = build_expr(c.text).get<MatrixExpr>();
    std::vector<std::size_t> sizes;
    for (unsigned long i = 0; i < matrix.numOfRows(); ++i) sizes.push_back(matrix.row(i).size());
    EXPECT_EQ(sizes, c.rowSizes);
    EXPECT_EQ(matrix.range().begin(), text_at(0));
  }
  EXPECT_EQ(text_of(build_expr("[a, b + 1; c]")), "[a, b + 1; c]");
}

TEST(BuildExpr, ValueAndUnitFormsKeepTheirUnitAndText) {
  ValueExpr const plain = build_expr("value(x, 'm')").get<ValueExpr>();
  EXPECT_EQ(text_of(plain.expr()), "x");
  EXPECT_EQ(plain.unit().value().view(), "m");
  EXPECT_FALSE(plain.cvLiteral());
  // value(x, 'm') has 13 characters, but the range ends at 12: the closing parenthesis is left
  // out.
  EXPECT_EQ(plain.range(), text_span(0, 12));
  ValueExpr const described = build_expr("value(x, 'm/s', 'it''s a length')").get<ValueExpr>();
  EXPECT_EQ(described.unit().value().view(), "m/s");
  ASSERT_TRUE(described.cvLiteral());
  EXPECT_EQ(described.cvLiteral()->value(), u"it's a length");
  UnitExpr const unit = build_expr("{x + 1, 'kg'}").get<UnitExpr>();
  EXPECT_EQ(text_of(unit.expr()), "x + 1");
  EXPECT_EQ(unit.unit().value().view(), "kg");
  EXPECT_EQ(unit.unit().range(), text_span(8, 12));
  // Both braces are left out here, so the range starts at the operand, column 1, and ends with the
  // unit at 12.
  EXPECT_EQ(unit.range(), text_span(1, 12));
}

TEST(BuildExpr, IfAndLetExpressionsKeepTheirPartsInOrder) {
  std::string const ifText = "if a, x; y elseif b, z elseif c, assert(w) else v end";
  IfExpr const choice = build_expr(ifText).get<IfExpr>();
  EXPECT_EQ(text_of(choice.condition()), "a");
  EXPECT_EQ(choice.numOfIfEqnItems(), 2u);
  ASSERT_EQ(choice.numOfElseifBranches(), 2u);
  EXPECT_EQ(text_of(choice.elseifBranch(0).condition()), "b");
  EXPECT_EQ(choice.elseifBranch(1).eqnItem(0).id(), EqnItem::index_of<EqnAssertion>);
  EXPECT_EQ(text_of(choice.elseEqnItem(0).get<Expr>()), "v");
  // Unlike the let expression below, the range of an if expression takes in its closing end.
  EXPECT_EQ(choice.range(), text_span(0, ifText.size()));
  std::string const letText = "let [p, ~] = f(1); q = 2 in p + q end";
  LetExpr const let = build_expr(letText).get<LetExpr>();
  ASSERT_EQ(let.numOfDeclarations(), 2u);
  EXPECT_FALSE(let.declarationAt(0).colonEquals());
  EXPECT_EQ(let.numOfEqnItems(), 1u);
  // The closing end is no child of the node: the range ends with the items.
  EXPECT_EQ(let.range(), text_span(0, letText.rfind('q') + 1));
}

// The function reads the parse tree, where parentheses and signs are still as written. Each minus
// is kept without cancelling, so --3 stays --3, blanks between signs go, and Inf or NaN in any
// case shown comes out in lower case. A plus sign, parentheses, quotes, arguments or a dotted name
// give no text.
TEST(NumericValueText, GivesTheTextOfNumbersMinusSignsInfinityAndNotANumber) {
  struct Case {
    char const* text;
    std::optional<std::string> numeric;
  };
  Case const cases[] = {
      {"3", "3"},
      {"-3", "-3"},
      {"--3", "--3"},
      {"- - 2.5e3", "--2.5e3"},
      {"Inf", "inf"},
      {"INF", "inf"},
      {"-NaN", "-nan"},
      {"nan", "nan"},
      {"+3", std::nullopt},
      {"(3)", std::nullopt},
      {"x", std::nullopt},
      {"'3'", std::nullopt},
      {"-x", std::nullopt},
      {"inf(1)", std::nullopt},
      {"a.inf", std::nullopt},
      {"\"3\"", std::nullopt},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.text);
    // The helper returns a boost::optional, so the result is converted below to compare with the
    // std::optional in the table.
    boost::optional<std::string> const text = numeric_value_text(items_of(parse_component(c.text)).child(0));
    EXPECT_EQ(text ? std::optional<std::string>(*text) : std::nullopt, c.numeric);
  }
}

TEST(BuildExpr, RangesRunFromTheEarliestToTheLatestToken) {
  struct Case {
    char const* text;
    qdf::Range range;
  };
  // The operator token counts even when it follows its operand: x.der runs to 5. Closing signs do
  // not: der(x) stops at 5, before the parenthesis, and -x + y' at 6, before the transpose mark.
  // The braces of {a = 1, b = c} are left out at both ends.
  Case const cases[] = {
      {"x.der", text_span(0, 5)},           {"x.der.der", text_span(0, 9)}, {"y + x.der", text_span(0, 9)},
      {"der(x)", text_span(0, 5)},          {"a.b(1).c", text_span(0, 8)},  {"a + b*c", text_span(0, 7)},
      {"-x + y'", text_span(0, 6)},         {"1:2:10", text_span(0, 6)},    {"~a.der", text_span(0, 6)},
      {"{a = 1, b = c}", text_span(1, 13)},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.text);
    Expr const built = build_expr(c.text);
    EXPECT_EQ(expr_range(built), c.range);
    EXPECT_EQ(expr_location(built), c.range.begin());
  }
  Variable const call = build_expr("f(x, y)").get<Variable>();
  // Argument and subscript ranges begin at the opening parenthesis and end before the closing one:
  // in f(x, y) that is columns 1 to 5, giving (1, 6).
  EXPECT_EQ(call.tail()->range(), text_span(1, 6));
  Variable const path = build_expr("a(1, :).b").get<Variable>();
  EXPECT_EQ(path.leadingPath()[0].subs()->range(), text_span(1, 6));
  EXPECT_EQ(path.leadingPath()[0].subs()->subs()[1].location(), text_at(5));
  EXPECT_EQ(path.range(), text_span(0, 9));
}

TEST(BuildExpr, DiagnosticsComeInTheOrderTheOperandsAreBuilt) {
  // The right operand first; in value(...) the unit before the operand; a
  // call's own arguments before a leading component's; in an assertion the
  // value before the operator.
  expect_diagnostic("{x, 'm/'} + {y, 'kg^'}", {"InvalidUnitLiteral", 0, 16, u"kg^"});
  expect_diagnostic("value(internal_value_ref__(1), 'm^')", {"InvalidUnitLiteral", 0, 31, u"m^"});
  expect_diagnostic("a(k = 1).f(internal_value_ref__(3))", {"InvalidValueRefSyntax", 0, 11, std::nullopt});
  // With sound arguments in the call itself, the named argument of the leading component a is
  // reached and reported at column 2.
  expect_diagnostic("a(k = 1).f(3)", {"UnexpectedNamedArg", 0, 2, std::nullopt});
  expect_diagnostic("assert(x, Action := internal_value_ref__(1))", {"InvalidValueRefSyntax", 0, 20, std::nullopt});
  expect_diagnostic("internal_value_ref__(1) + internal_object_ref__(1)",
                    {"InvalidObjectRefSyntax", 0, 26, std::nullopt});
  // The source is UTF-8 and the reported text UTF-16, so the two bytes c5 a1 come back as the
  // single unit 0161.
  expect_diagnostic("{x, '\xc5\xa1m'}", {"InvalidUnitLiteral", 0, 4, u"\u0161m"});
}

TEST(BuildExpr, ASumOfAMillionTermsBuildsWithoutRecursingPerTerm) {
  constexpr std::size_t terms = 1000000;
  std::string sum = "a";
  sum.reserve(terms * 4);
  // Two operators of equal precedence alternate, so the chain is not made of one repeated
  // operator.
  for (std::size_t i = 1; i < terms; ++i) sum += (i % 2 ? " + b" : " - a");
  Expr const built = build_expr(sum);
  EXPECT_EQ(expr_range(built), text_span(0, sum.size()));
  Expr const* operand = &built;
  std::size_t depth = 0;
  // The sum nests to the left: a + b - a is (a + b) - a, so following operand 0 passes one node
  // per operator. A million terms give 999999 nodes. The walk is a loop, because recursion this
  // deep could exhaust the stack.
  while (operand->id() == Expr::index_of<OpExpr>) {
    operand = &operand->get<OpExpr>().operandAt(0);
    ++depth;
  }
  EXPECT_EQ(depth, terms - 1);
  EXPECT_EQ(text_of(*operand), "a");
}

TEST(BuildExpr, NestingBuildsOnTheDefaultStack) {
  for (std::string const& text : deeply_nested_forms(1000)) {
    // The trace is cut to 40 characters, since the nested texts are long.
    SCOPED_TRACE(text.substr(0, 40));
    Expr const built = build_expr(text);
    EXPECT_EQ(expr_location(built), text_at(0));
  }
}

}  // namespace
