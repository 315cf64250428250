/*
 * Checks how parse trees of expressions become setup expressions: which forms convert, what they
 * print as, which source ranges they carry and how their parts are laid out. Most tests write an
 * expression as text, have it parsed as the right side of an assignment in a setup function, and
 * convert the resulting tree. Field-value arrays are the exception, with a tree built by hand. An
 * unsupported form gives an empty result, also when it is nested inside a supported one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <veltrix/compiler/core/parser/ast/ExprPrinter.hpp>
#include <veltrix/compiler/core/setup/SetupExpr.hpp>

#include "parser/parse/TreeHelpers.hpp"
#include "setup/SetupHelpers.hpp"

namespace veltrix::compiler::core {
namespace {

using setup_test::expression_tree;

// The result is empty for unsupported text; tests that dereference it directly depend on their
// text being supported.
boost::optional<Expr> converted(std::string const& text) { return to_setup_expr(expression_tree(text)); }

std::string printed(Expr const& expr) {
  std::ostringstream os;
  os << expr;
  return os.str();
}

// From the column `from` of the expression to the column `to`, where the
// last token's range ends (a token without text ends where it begins); the
// expression stands after "x = " on the first line of the body.
qdf::Range columns(unsigned long from, unsigned long to) {
  auto const place = [](unsigned long column) {
    return qdf::Location(qdf::FileName(setup_test::file_name),
                         qdf::LineColumn(setup_test::first_body_line, 4 + column));
  };
  return qdf::Range(place(from), place(to));
}

// Every form of the setup expressions, and what lies outside them, at the
// top and nested.
TEST(SetupExpr, ConvertsTheSetupLanguageAndNothingElse) {
  struct Case {
    char const* text;
    std::optional<std::string> expected;  // printed; none for unsupported
    // The default belongs to unsupported rows, where the kind is not looked at.
    std::uint64_t kind = 0;
  };
  // A value call becomes a ValueExpr when its second argument is a quoted unit; value(x) and
  // value(x, y) stay ordinary subscripted names. A malformed unit makes the whole expression
  // unsupported. Printing shows the structure, not the source: (a < b) loses its parentheses, c ^
  // d gains some, and the empty matrix row disappears.
  Case const cases[] = {
      {"x", "x", Expr::index_of<Variable>},
      {"2.5", "2.5", Expr::index_of<NumberLiteral>},
      {"3i", std::nullopt},
      {"2j", std::nullopt},
      {"(x)", "x", Expr::index_of<Variable>},
      {"a.b.c", "a.b.c", Expr::index_of<Variable>},
      {"a(1).b", "a(1).b", Expr::index_of<Variable>},
      {"a(1, :, end)", "a(1, :, end)", Expr::index_of<Variable>},
      {"value(x, 'm')", "value(x,'m')", Expr::index_of<ValueExpr>},
      {"value(x, 'm', 'note')", "value(x,'m','note')", Expr::index_of<ValueExpr>},
      {"value(x, 'm', 3)", std::nullopt},
      {"value(x, 'm', y)", std::nullopt},
      {"value(x)", "value(x)", Expr::index_of<Variable>},
      {"value(x, y)", "value(x, y)", Expr::index_of<Variable>},
      {"value(x, '\xc3\xa9')", std::nullopt},
      {"value(x, 'm^')", std::nullopt},
      {"{x, 'm/s'}", "{x, 'm/s'}", Expr::index_of<UnitExpr>},
      {"{x, 'm**'}", std::nullopt},
      {"[1, 2; ; 3]", "[1, 2; 3]", Expr::index_of<MatrixExpr>},
      {"[]", "[]", Expr::index_of<MatrixExpr>},
      {"-x", "-x", Expr::index_of<OpExpr>},
      {"~+x", "~+x", Expr::index_of<OpExpr>},
      {"x'", "x'", Expr::index_of<OpExpr>},
      {"x.'", "x.'", Expr::index_of<OpExpr>},
      {"a:b:c", "a : b : c", Expr::index_of<OpExpr>},
      {"a:b", "a : b", Expr::index_of<OpExpr>},
      {"a + b * c ^ d - e ./ f", "a + b * (c ^ d) - e ./ f", Expr::index_of<OpExpr>},
      {"(a < b) || (c >= d) && ~e", "a < b || c >= d && ~e", Expr::index_of<OpExpr>},
      {"f(x, 2)", "f(x, 2)", Expr::index_of<Variable>},
      {"'text'", std::nullopt},
      {"a(1)(2)", std::nullopt},
      {"{1, 2}", std::nullopt},
      {"@(y) y", std::nullopt},
      {"x + 'text'", std::nullopt},
      {"f(a(1)(2))", std::nullopt},
      {"[1, {1, 2}]", std::nullopt},
      {"-(@(y) y)", std::nullopt},
      {"a.b(1).c(2i)", std::nullopt},
      {"x^-y", std::nullopt},
      {"@sin", std::nullopt},
      {"a{1}", std::nullopt},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.text);
    boost::optional<Expr> const expr = converted(c.text);
    // Stops at the first row whose support differs from the expected, before either side is
    // dereferenced.
    ASSERT_EQ(bool(expr), c.expected.has_value());
    if (!expr) continue;
    EXPECT_EQ(printed(*expr), *c.expected);
    EXPECT_EQ(expr->id(), c.kind);
  }
}

TEST(SetupExpr, NodesCarryTheRangesOfTheirText) {
  Expr const x = *converted("x");
  EXPECT_EQ(expr_range(x), columns(0, 1));
  EXPECT_TRUE(x.get<Variable>().isID());
  // The parentheses make no node and lend it no range.
  EXPECT_EQ(expr_range(*converted("(x)")), columns(1, 2));
  // The sum starts at column 0, at the parenthesis, although (x) by itself has the range of x, 1
  // to 2.
  EXPECT_EQ(expr_range(*converted("(x) + y")), columns(0, 7));
  EXPECT_EQ(expr_range(*converted("a.b.c")), columns(0, 5));
  // The braces are left out: the range runs from x at column 1 to the end of the quoted unit at
  // column 7.
  EXPECT_EQ(expr_range(*converted("{x, 'm'}")), columns(1, 7));
  // The closing bracket stands at column 4 and has no text, so the range ends there and not at 5.
  // The closing parenthesis of the value call at column 12 works the same way.
  EXPECT_EQ(expr_range(*converted("[1 2]")), columns(0, 4));
  EXPECT_EQ(expr_range(*converted("value(x, 'm')")), columns(0, 12));
}

// {a = 1, b = x}, as the equations' grammar makes it: the statements'
// grammar takes braces for cell arrays.
ParseTree field_value_array(ParseTree const& second) {
  using test_support::id;
  using test_support::leaf;
  using test_support::node;
  // The numbers are the line and column of each token in the text above. The caller has to place
  // the second value at column 12 to fit it.
  return node(NonTerminal::FieldValueArray,
              {node(NonTerminal::AvPairs,
                    {node(NonTerminal::AvPair,
                          {id(u"a", 0, 1), leaf(TokenId::EQUALS, u"", 0, 3), leaf(TokenId::NUMBER, u"1", 0, 5)}),
                     node(NonTerminal::AvPair, {id(u"b", 0, 8), leaf(TokenId::EQUALS, u"", 0, 10), second})})});
}

TEST(SetupExpr, FieldValueArraysPairNamesWithValues) {
  boost::optional<Expr> const pairs = to_setup_expr(field_value_array(test_support::id(u"x", 0, 12)));
  ASSERT_TRUE(pairs);
  FieldValueArrayExpr const& array = pairs->get<FieldValueArrayExpr>();
  ASSERT_EQ(array.numPairs(), 2u);
  EXPECT_EQ(array.pair(1).ident().id().view(), "b");
  EXPECT_EQ(printed(array.pair(1).value()), "x");
  // The range goes from the name a at column 1 to the end of x at column 13, without the braces.
  EXPECT_EQ(expr_range(*pairs).begin().lineColumn(), qdf::LineColumn(0, 1));
  EXPECT_EQ(expr_range(*pairs).end().lineColumn(), qdf::LineColumn(0, 13));
  // One unsupported value, here a string, makes the whole array unsupported.
  EXPECT_FALSE(to_setup_expr(field_value_array(test_support::leaf(TokenId::STRING, u"'t'", 0, 12))));
}

TEST(SetupExpr, NamesSplitIntoLeadingPathAndTail) {
  // The last name is the variable's own id, and the names before it form the leading path in
  // source order: c with a and b.
  Variable const c = converted("a.b.c")->get<Variable>();
  EXPECT_EQ(c.id().id().view(), "c");
  ASSERT_EQ(c.leadingPath().size(), 2u);
  EXPECT_EQ(c.leadingPath()[1].ident().id().view(), "b");
  EXPECT_FALSE(c.tail());

  Variable const b = converted("a(1).b")->get<Variable>();
  ASSERT_EQ(b.leadingPath().size(), 1u);
  ASSERT_TRUE(b.leadingPath()[0].subs());
  // Subscripts exist here but carry a default range, so their position must not be relied on.
  EXPECT_EQ(b.leadingPath()[0].subs()->range(), qdf::Range());

  Variable const a = converted("a(1, :, end)")->get<Variable>();
  ASSERT_TRUE(a.tail());
  EXPECT_EQ(a.tail()->range(), qdf::Range());
  ASSERT_EQ(a.tail()->posArgs().size(), 3u);
  EXPECT_EQ(a.tail()->posArgs()[1].type(), Subscript::COLON);
  EXPECT_EQ(a.tail()->posArgs()[2].expr()->id(), Expr::index_of<EndIndex>);
  // A call is a subscripted name like any other.
  EXPECT_EQ(*converted("f(x, 2)"), *converted("f(x, 2)"));
  EXPECT_TRUE(converted("f(x, 2)")->get<Variable>().tail());
}

TEST(SetupExpr, OperatorsKeepTheirOperandsInSourceOrder) {
  OpExpr const minus = converted("-x")->get<OpExpr>();
  EXPECT_EQ(minus.opType(), OpExprType::UNARY_MINUS);
  // Pins the numeric values of the operator types, so reordering or inserting enumerators shows up
  // here.
  EXPECT_EQ(static_cast<int>(minus.opType()), 7);
  EXPECT_EQ(static_cast<int>(converted("x'")->get<OpExpr>().opType()), 3);
  OpExpr const range = converted("a:b:c")->get<OpExpr>();
  EXPECT_EQ(static_cast<int>(range.opType()), 17);
  // A range with a step is one node with three operands, not two nested ones.
  ASSERT_EQ(range.numOfOperands(), 3u);
  for (unsigned long i = 0; i < 3; ++i)
    EXPECT_EQ(printed(range.operandAt(i)), std::string(1, static_cast<char>('a' + i)));
  ValueExpr const value = converted("value(x, 'm', 'it''s')")->get<ValueExpr>();
  ASSERT_TRUE(value.cvLiteral());
  // The doubled quote of the source is a single quote in the literal's value.
  EXPECT_EQ(value.cvLiteral()->value(), u"it's");
}

}  // namespace
}  // namespace veltrix::compiler::core
