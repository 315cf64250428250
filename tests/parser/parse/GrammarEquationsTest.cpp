/*
 * Pins the trees built for the contents of an equations block. Each row gives one fragment, which
 * equation_shape wraps in a model, parses, and renders as the shapes of the block's items alone,
 * so the expected strings name neither the model nor the block. A plain variable appears as
 * Subsref(a) here, whereas numbers and strings stand bare.
 */
#include <gtest/gtest.h>

#include <vector>

#include "parser/parse/GrammarHelpers.hpp"

namespace veltrix::compiler::core {
namespace {

using test_support::equation_shape;

struct Case {
  char const* equation;
  // Several items are joined by one blank without a common parent, so "a == b; c == d" expects two
  // Eq trees side by side.
  char const* tree;  // shape of the equation items
};

// A wrong tree is reported and the loop goes on, but a text that fails to parse throws out of the
// loop and ends the test, leaving the later rows unchecked.
void expect_equations(std::vector<Case> const& cases) {
  for (Case const& c : cases) {
    SCOPED_TRACE(c.equation);
    EXPECT_EQ(equation_shape(c.equation), c.tree);
  }
}

// From loosest to tightest the rows give ||, &&, |, &, comparisons, + and -, then the six
// multiplicative operators on one level grouping to the left, then prefix signs, then powers.
// Hence -a*b is (-a)*b while -a^b is -(a^b).
TEST(GrammarEquations, OperatorsByPrecedenceAndAssociativity) {
  // A signed exponent takes just its operand, and a following ^ applies to the whole power: with a
  // = 2, b = 1, c = 3, "a^-b^c" is (2^-1)^3 = 0.125, not 2^-(1^3) = 0.5. Three colon operands form
  // one Colon3, and a fourth wraps that in a Colon.
  expect_equations({
      {"a || b && c | d & e",
       "OrOr(Subsref(a) OROR AndAnd(Subsref(b) ANDAND Or(Subsref(c) OR And(Subsref(d) AND Subsref(e)))))"},
      {"a < b", "Lt(Subsref(a) LT Subsref(b))"},
      {"a <= b", "Le(Subsref(a) LE Subsref(b))"},
      {"a > b", "Gt(Subsref(a) GT Subsref(b))"},
      {"a >= b", "Ge(Subsref(a) GE Subsref(b))"},
      {"a == b", "Eq(Subsref(a) EQ Subsref(b))"},
      {"a ~= b", "Ne(Subsref(a) NE Subsref(b))"},
      // A parenthesised comparison may be compared.
      {"(a < b) < c", "Lt(ParenExpr(LP Lt(Subsref(a) LT Subsref(b)) RP) LT Subsref(c))"},
      {"a == b & c < d", "And(Eq(Subsref(a) EQ Subsref(b)) AND Lt(Subsref(c) LT Subsref(d)))"},
      {"a + b - c*d .* e / f ./ g \\ h .\\ k",
       "Sub(Add(Subsref(a) PLUS Subsref(b)) MINUS DotRDiv(RDiv(DotDiv(Div(DotMul(Mul(Subsref(c) MUL Subsref(d)) "
       "DOTMUL Subsref(e)) DIV Subsref(f)) DOTDIV Subsref(g)) LDIV Subsref(h)) DOTLDIV Subsref(k)))"},
      {"+a", "UnaryPlus(PLUS Subsref(a))"},
      {"-a*b", "Mul(UnaryMinus(MINUS Subsref(a)) MUL Subsref(b))"},
      {"~a", "Not(NOT Subsref(a))"},
      {"-a^b", "UnaryMinus(MINUS Power(Subsref(a) EXP Subsref(b)))"},
      {"a^b", "Power(Subsref(a) EXP Subsref(b))"},
      {"a.^b", "DotPower(Subsref(a) DOTEXP Subsref(b))"},
      {"a'", "Transpose(Subsref(a) TRANS)"},
      {"a.'", "DotTranspose(Subsref(a) DOTTRANS)"},
      {"a^-b", "Power(Subsref(a) EXP MinusExponent(MINUS Subsref(b)))"},
      {"a^-b^c", "Power(Power(Subsref(a) EXP MinusExponent(MINUS Subsref(b))) EXP Subsref(c))"},
      {"a:b:c", "Colon3(Subsref(a) COLON Subsref(b) COLON Subsref(c))"},
      {"a:b:c:d", "Colon(Colon3(Subsref(a) COLON Subsref(b) COLON Subsref(c)) COLON Subsref(d))"},
  });
}

// Different spellings meet in one tree here: der(x) and x.der give the same Der, with neither
// parentheses nor dot kept. A word such as value, mode or entry is an ordinary variable unless its
// context makes it a keyword, as value( does, while time stays the token TIME.
TEST(GrammarEquations, Operands) {
  // Separators inside brackets are not symmetric. A trailing comma adds nothing and a leading
  // semicolon adds no row, but a trailing semicolon adds an empty one: "[1;]" has two rows, "[;1]"
  // has one.
  expect_equations({
      {"{k = 1, j = 2}", "FieldValueArray(AvPairs(AvPair(k EQUALS 1) AvPair(j EQUALS 2)))"},
      {"der(x)", "Der(DER Subsref(x))"},
      {"x.der", "Der(DER Subsref(x))"},
      {"x.der.der", "Der(DER Der(DER Subsref(x)))"},
      // The derivative applies to the whole dotted path.
      {"a.b.der", "Der(DER Subsref(a DOT b))"},
      {"value(x, 'm')", "ValueExpr(VALUE Subsref(x) 'm')"},
      {"value(x, 'm', \"s\")", "ValueExpr(VALUE Subsref(x) 'm' \"s\")"},
      {"value", "Subsref(value)"},
      {"{1, 'm'}", "UnitExpression(1 'm')"},
      {"{1, \"m\"}", "UnitExpression(1 \"m\")"},
      {"{;1, 'm'}", "UnitExpression(1 'm')"},
      {"3.5", "3.5"},
      {"'s'", "'s'"},
      {"\"s\"", "\"s\""},
      {"time", "TIME"},
      {"x(end)", "Subsref(x LP EqnArgs(ExprList(END) EqnNamedArgList()) RP)"},
      {"mode + initial + entry", "Add(Add(Subsref(mode) PLUS Subsref(initial)) PLUS Subsref(entry))"},
      {"[1, 2; 3, 4]", "Matrix(LB ArrayBody(Row(1 2) Row(3 4)) RB)"},
      {"[1, 2,]", "Matrix(LB ArrayBody(Row(1 2)) RB)"},
      {"[1, 2,; 3,]", "Matrix(LB ArrayBody(Row(1 2) Row(3)) RB)"},
      {"[;1]", "Matrix(LB ArrayBody(Row(1)) RB)"},
      {"[1;]", "Matrix(LB ArrayBody(Row(1) Row()) RB)"},
      {"a == b; c == d", "Eq(Subsref(a) EQ Subsref(b)) Eq(Subsref(c) EQ Subsref(d))"},
  });
}

// Names, dots and argument lists are siblings under a single Subsref, so "a(1).b.c(2)" yields
// eleven children and no nesting. Code that walks such a path must step over the DOT, LP and RP
// tokens.
TEST(GrammarEquations, VariablesAreFlatPaths) {
  // EqnArgs holds two lists in a fixed order, positional then named, and both are present even
  // when empty, as "f()" shows. The token between a name and its value is kept, so = and := remain
  // distinguishable.
  expect_equations({
      {"f()", "Subsref(f LP EqnArgs(ExprList() EqnNamedArgList()) RP)"},
      {"f(1, k = 2)", "Subsref(f LP EqnArgs(ExprList(1) EqnNamedArgList(EqnNamedArg(Subsref(k) EQUALS 2))) RP)"},
      {"f(k := 2, j = 3)",
       "Subsref(f LP EqnArgs(ExprList() EqnNamedArgList(EqnNamedArg(Subsref(k) COLONEQUALS 2) "
       "EqnNamedArg(Subsref(j) EQUALS 3))) RP)"},
      {"f(:)", "Subsref(f LP EqnArgs(ExprList(COLON) EqnNamedArgList()) RP)"},
      {"f(1, :, 2)", "Subsref(f LP EqnArgs(ExprList(1 COLON 2) EqnNamedArgList()) RP)"},
      {"a.b(1).c", "Subsref(a DOT b LP EqnArgs(ExprList(1) EqnNamedArgList()) RP DOT c)"},
      {"a(1).b.c(2)",
       "Subsref(a LP EqnArgs(ExprList(1) EqnNamedArgList()) RP DOT b DOT c LP EqnArgs(ExprList(2) EqnNamedArgList()) "
       "RP)"},
  });
}

// The comma, semicolon or newlines after a condition leave no trace in an equation's if, and
// PossibleEqnElseif is there even without an elseif, so the else part keeps its position. A let
// keeps LET but neither "in" nor "end", and a ~ among its names stays in the IdTList as a
// placeholder.
TEST(GrammarEquations, IfAndLetExpressions) {
  expect_equations({
      {"if c, x else y end",
       "EqnIfExpr(IF Subsref(c) EqnItems(Subsref(x)) PossibleEqnElseif() EqnElseExpr(EqnItems(Subsref(y))) END)"},
      {"if c; x\n elseif d; y\n elseif e\n\n z else\n w end",
       "EqnIfExpr(IF Subsref(c) EqnItems(Subsref(x)) PossibleEqnElseif(ElseifStmt(Subsref(d) EqnItems(Subsref(y))) "
       "ElseifStmt(Subsref(e) EqnItems(Subsref(z)))) EqnElseExpr(EqnItems(Subsref(w))) END)"},
      {"if c\n x\n assert(x > 0)\nelse\n y\nend",
       "EqnIfExpr(IF Subsref(c) EqnItems(Subsref(x) EqnAssert(ASSERT_ LP EqnArgs(ExprList(Gt(Subsref(x) GT 0)) "
       "EqnNamedArgList()) RP)) PossibleEqnElseif() EqnElseExpr(EqnItems(Subsref(y))) END)"},
      {"let x = 1 in x + 1 end", "EqnLetExpr(LET EqnDecls(EqnDecl(IdTList(x) 1)) EqnItems(Add(Subsref(x) PLUS 1)))"},
      {"let\n x = 1\n [~, b] = f(x)\nin\n b\nend",
       "EqnLetExpr(LET EqnDecls(EqnDecl(IdTList(x) 1) EqnDecl(IdTList(~ b) Subsref(f LP EqnArgs(ExprList(Subsref(x)) "
       "EqnNamedArgList()) RP))) EqnItems(Subsref(b)))"},
      {"let in 1 end", "EqnLetExpr(LET EqnDecls() EqnItems(1))"},
  });
}

// An assert is an item of its own beside the equations, not a Subsref call, though its arguments
// use the same EqnArgs split. In the second row the condition and the message are positional and
// level is named.
TEST(GrammarEquations, AssertItems) {
  expect_equations({
      {"assert(x > 0)", "EqnAssert(ASSERT_ LP EqnArgs(ExprList(Gt(Subsref(x) GT 0)) EqnNamedArgList()) RP)"},
      {"assert(x > 0, 'msg', level = 2)",
       "EqnAssert(ASSERT_ LP EqnArgs(ExprList(Gt(Subsref(x) GT 0) 'msg') "
       "EqnNamedArgList(EqnNamedArg(Subsref(level) EQUALS 2))) RP)"},
  });
}

}  // namespace
}  // namespace veltrix::compiler::core
