/*
 * Pins the trees of files made of plain statements, with no model and no definitions function.
 * Such a file parses to a FileGoal with a single Stmts child, and expect_statements checks that
 * before it compares the list. Variables are bare names here and subscripts nest, unlike the flat
 * Subsref paths of equations, so the operator tables of the two grammars cannot be exchanged even
 * where the precedence agrees.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/parse/GrammarHelpers.hpp"

namespace veltrix::compiler::core {
namespace {

using test_support::parse_text;
using test_support::shape;

struct Case {
  char const* text;
  // Starts at Stmts, as the enclosing FileGoal is checked separately.
  char const* tree;  // shape of the file's statement list
};

void expect_statements(std::vector<Case> const& cases) {
  for (Case const& c : cases) {
    SCOPED_TRACE(c.text);
    ParseTree const root = parse_text(c.text);
    // The two ASSERT checks guard child(0) below. If one fails, it returns from this helper, so
    // the remaining rows are skipped, whereas a wrong shape lets them run.
    ASSERT_TRUE(root.isNonTerminalType(NonTerminal::FileGoal));
    ASSERT_EQ(root.count(), 1u);
    EXPECT_EQ(shape(root.child(0)), c.tree);
  }
}

// The token that ends a statement is stored as its last child, so SEMI, COMMA, EOL and EOI can be
// told apart later.
TEST(GrammarStatements, StatementsAndTheirTerminators) {
  // Separators beyond the one that ends a statement become children of Stmts themselves: "x;\n;"
  // gives the statement with its SEMI, then EOL, then SEMI. Newlines before the first statement
  // are dropped. In "[a, b] = f(x)" the left side is an ordinary Matrix under MultiAssign.
  expect_statements({
      {"", "Stmts()"},
      {"\n\nx = 1\n", "Stmts(ExprStmt(Assign(x EQUALS 1) EOL))"},
      {"x = 1", "Stmts(ExprStmt(Assign(x EQUALS 1) EOI))"},
      {"x;", "Stmts(ExprStmt(x SEMI))"},
      {"x, y\n", "Stmts(ExprStmt(x COMMA) ExprStmt(y EOL))"},
      {"x;\n;", "Stmts(ExprStmt(x SEMI) EOL SEMI)"},
      {"[a, b] = f(x)\n",
       "Stmts(ExprStmt(MultiAssign(Matrix(LB ArrayBody(Row(a b)) RB) EQUALS Subsref(f LP ExprList(x) RP)) EOL))"},
      {"a(1) = 2", "Stmts(ExprStmt(Assign(Subsref(a LP ExprList(1) RP) EQUALS 2) EOI))"},
      {"a.b = 3", "Stmts(ExprStmt(Assign(Dot(a DOT b) EQUALS 3) EOI))"},
      {"a{2} = 1", "Stmts(ExprStmt(Assign(CellIndex(a LC ExprList(2) RC) EQUALS 1) EOI))"},
      {"break\nreturn\ncontinue\n", "Stmts(NonExprStmt(BREAK EOL) NonExprStmt(RETURN EOL) NonExprStmt(CONTINUE EOL))"},
  });
}

// Absent parts leave a placeholder, such as NoElse() or NoOtherwise(), so that the children of
// IfStmt and SwitchStmt keep their positions.
TEST(GrammarStatements, ControlFlow) {
  // The place of the separator differs by construct. After if, elseif, while, for and otherwise it
  // opens the body's Stmts, but a Case stores it as a child of its own between the value and the
  // body. The parentheses in "for (i = 1:3)" leave no trace.
  expect_statements({
      // The separator after a condition is the first statement of the body.
      {"if a\nb = 1\nend",
       "Stmts(NonExprStmt(IfStmt(IF a Stmts(EOL ExprStmt(Assign(b EQUALS 1) EOL)) PossibleElseif() NoElse() END) "
       "EOI))"},
      {"if a, b = 1, elseif c, d = 2, else e = 3, end\n",
       "Stmts(NonExprStmt(IfStmt(IF a Stmts(COMMA ExprStmt(Assign(b EQUALS 1) COMMA)) "
       "PossibleElseif(ElseifStmt(ELSEIF c Stmts(COMMA ExprStmt(Assign(d EQUALS 2) COMMA)))) "
       "Else(ELSE Stmts(ExprStmt(Assign(e EQUALS 3) COMMA))) END) EOL))"},
      {"if a, elseif b, elseif c, end",
       "Stmts(NonExprStmt(IfStmt(IF a Stmts(COMMA) "
       "PossibleElseif(ElseifStmt(ELSEIF b Stmts(COMMA)) ElseifStmt(ELSEIF c Stmts(COMMA))) NoElse() END) EOI))"},
      // A sign after the condition continues it; it never starts the body.
      {"if x - 1, end", "Stmts(NonExprStmt(IfStmt(IF Sub(x MINUS 1) Stmts(COMMA) PossibleElseif() NoElse() END) EOI))"},
      {"while k + 1, end", "Stmts(NonExprStmt(WhileStmt(WHILE Add(k PLUS 1) Stmts(COMMA) END) EOI))"},
      {"switch x\ncase 1\n y = 2\notherwise\n y = 3\nend\n",
       "Stmts(NonExprStmt(SwitchStmt(SWITCH x Cases(Case(CASE 1 EOL Stmts(ExprStmt(Assign(y EQUALS 2) EOL)))) "
       "Otherwise(OTHERWISE Stmts(EOL ExprStmt(Assign(y EQUALS 3) EOL))) END) EOL))"},
      {"switch x case 1, y = 2, case 3, end",
       "Stmts(NonExprStmt(SwitchStmt(SWITCH x Cases(Case(CASE 1 COMMA Stmts(ExprStmt(Assign(y EQUALS 2) COMMA))) "
       "Case(CASE 3 COMMA Stmts())) NoOtherwise() END) EOI))"},
      {"for i = 1:n\n s = s + i;\nend\n",
       "Stmts(NonExprStmt(ForStmt(FOR i EQUALS Colon(1 COLON n) "
       "Stmts(EOL ExprStmt(Assign(s EQUALS Add(s PLUS i)) SEMI) EOL) END) EOL))"},
      {"for (i = 1:3) end", "Stmts(NonExprStmt(ForStmt(FOR i EQUALS Colon(1 COLON 3) Stmts() END) EOI))"},
      {"while k < 3, k = k + 1; end",
       "Stmts(NonExprStmt(WhileStmt(WHILE Lt(k LT 3) Stmts(COMMA ExprStmt(Assign(k EQUALS Add(k PLUS 1)) SEMI)) END) "
       "EOI))"},
  });
}

// The order from loosest to tightest is ||, &&, |, &, comparisons, colon, additive,
// multiplicative, prefix, then power together with transpose.
TEST(GrammarStatements, OperatorsByPrecedenceAndAssociativity) {
  // Binary operators of one level group to the left, powers included: with 2, 3 and 2, "a^b^c" is
  // (2^3)^2 = 64, not 2^9 = 512, and with 9, 4 and 2, "a - b - c" is 3, not 7. Transpose shares
  // the level of ^, so "a^b'" transposes the whole power.
  expect_statements({
      {"a || b && c | d & e", "Stmts(ExprStmt(OrOr(a OROR AndAnd(b ANDAND Or(c OR And(d AND e)))) EOI))"},
      {"a | b || c", "Stmts(ExprStmt(OrOr(Or(a OR b) OROR c) EOI))"},
      // Comparisons share one level and chain without complaint in statements.
      {"a <= b >= c == d ~= e > f", "Stmts(ExprStmt(Gt(Ne(Eq(Ge(Le(a LE b) GE c) EQ d) NE e) GT f) EOI))"},
      {"a < b < c", "Stmts(ExprStmt(Lt(Lt(a LT b) LT c) EOI))"},
      {"a<b:c", "Stmts(ExprStmt(Lt(a LT Colon(b COLON c)) EOI))"},
      {"a:b+c", "Stmts(ExprStmt(Colon(a COLON Add(b PLUS c)) EOI))"},
      {"a:b:c", "Stmts(ExprStmt(Colon3(a COLON b COLON c) EOI))"},
      {"a:b:c:d", "Stmts(ExprStmt(Colon(Colon3(a COLON b COLON c) COLON d) EOI))"},
      {"a - b - c", "Stmts(ExprStmt(Sub(Sub(a MINUS b) MINUS c) EOI))"},
      {"a + b*c", "Stmts(ExprStmt(Add(a PLUS Mul(b MUL c)) EOI))"},
      {"a*b/c.*d./e\\f.\\g",
       "Stmts(ExprStmt(DotRDiv(RDiv(DotDiv(DotMul(Div(Mul(a MUL b) DIV c) DOTMUL d) DOTDIV e) LDIV f) DOTLDIV g) "
       "EOI))"},
      {"-a*b", "Stmts(ExprStmt(Mul(UnaryMinus(MINUS a) MUL b) EOI))"},
      {"+a - ~b", "Stmts(ExprStmt(Sub(UnaryPlus(PLUS a) MINUS Not(NOT b)) EOI))"},
      {"-a^b", "Stmts(ExprStmt(UnaryMinus(MINUS Power(a EXP b)) EOI))"},
      {"-a'", "Stmts(ExprStmt(UnaryMinus(MINUS Transpose(a TRANS)) EOI))"},
      {"a^b'", "Stmts(ExprStmt(Transpose(Power(a EXP b) TRANS) EOI))"},
      {"a^b^c", "Stmts(ExprStmt(Power(Power(a EXP b) EXP c) EOI))"},
      {"a.^b.'", "Stmts(ExprStmt(DotTranspose(DotPower(a DOTEXP b) DOTTRANS) EOI))"},
      {"a*-b", "Stmts(ExprStmt(Mul(a MUL UnaryMinus(MINUS b)) EOI))"},
      {"(a + b)*c", "Stmts(ExprStmt(Mul(ParenExpr(LP Add(a PLUS b) RP) MUL c) EOI))"},
  });
}

// Directly after ^ or .^ a sign gets its own node, MinusExponent and the like; inside parentheses
// it is the usual UnaryMinus.
TEST(GrammarStatements, PrefixOperatorsAsExponents) {
  // The signed exponent takes in a transpose but not a further power. So "a^-b'" transposes b
  // alone, where "a^b'" transposes the power, and "a^-b^c" raises all of a^-b to c.
  expect_statements({
      {"a^-b", "Stmts(ExprStmt(Power(a EXP MinusExponent(MINUS b)) EOI))"},
      {"a^+b", "Stmts(ExprStmt(Power(a EXP PlusExponent(PLUS b)) EOI))"},
      {"a.^~b", "Stmts(ExprStmt(DotPower(a DOTEXP NotExponent(NOT b)) EOI))"},
      {"a^(-b)", "Stmts(ExprStmt(Power(a EXP ParenExpr(LP UnaryMinus(MINUS b) RP)) EOI))"},
      {"a^-b^c", "Stmts(ExprStmt(Power(Power(a EXP MinusExponent(MINUS b)) EXP c) EOI))"},
      {"a^-b.^c", "Stmts(ExprStmt(DotPower(Power(a EXP MinusExponent(MINUS b)) DOTEXP c) EOI))"},
      {"a^-b'", "Stmts(ExprStmt(Power(a EXP MinusExponent(MINUS Transpose(b TRANS))) EOI))"},
  });
}

// Braces yield one of three nodes, depending on their contents. Name and value pairs give
// FieldValueArray, one row of a value and a string gives UnitExpression, and other contents give
// CellArray, as a second number or a second row does. A leading semicolon does not count as a row.
TEST(GrammarStatements, OperandsVariablesAndArrays) {
  // The body of an anonymous function reaches as far as the expression goes, so | ends up inside
  // it. Repeated semicolons in a matrix collapse to one row break, yet a trailing one adds an
  // empty Row, and "[]" consists of one empty Row.
  expect_statements({
      {"@(x) x + 1", "Stmts(ExprStmt(AnonymousFunction(AT FcnInputs(LP IdList(x) RP) Add(x PLUS 1)) EOI))"},
      {"@(x, y) x < y | z",
       "Stmts(ExprStmt(AnonymousFunction(AT FcnInputs(LP IdList(x y) RP) Or(Lt(x LT y) OR z)) EOI))"},
      {"@() 1", "Stmts(ExprStmt(AnonymousFunction(AT NoFcnInputs() 1) EOI))"},
      {"@sin", "Stmts(ExprStmt(At(AT sin) EOI))"},
      {"@a.b.c", "Stmts(ExprStmt(At(AT Dot(Dot(a DOT b) DOT c)) EOI))"},
      {"{a = 1, b = 2}", "Stmts(ExprStmt(FieldValueArray(AvPairs(AvPair(a EQUALS 1) AvPair(b EQUALS 2))) EOI))"},
      {"{1, 'm'}", "Stmts(ExprStmt(UnitExpression(1 'm') EOI))"},
      {"{1, 2}", "Stmts(ExprStmt(CellArray(LC ArrayBody(Row(1 2)) RC) EOI))"},
      {"{1, 'm'; 2, 'm'}", "Stmts(ExprStmt(CellArray(LC ArrayBody(Row(1 'm') Row(2 'm')) RC) EOI))"},
      {"{;1, 'm'}", "Stmts(ExprStmt(UnitExpression(1 'm') EOI))"},
      {"'s'", "Stmts(ExprStmt('s' EOI))"},
      {"2.5", "Stmts(ExprStmt(2.5 EOI))"},
      {"a(end)", "Stmts(ExprStmt(Subsref(a LP ExprList(END) RP) EOI))"},
      {"a.b", "Stmts(ExprStmt(Dot(a DOT b) EOI))"},
      {"a{1, 2}", "Stmts(ExprStmt(CellIndex(a LC ExprList(1 2) RC) EOI))"},
      {"a()", "Stmts(ExprStmt(Subsref(a LP ExprList() RP) EOI))"},
      {"a(:)", "Stmts(ExprStmt(Subsref(a LP ExprList(COLON) RP) EOI))"},
      {"a(:, 1, :)", "Stmts(ExprStmt(Subsref(a LP ExprList(COLON 1 COLON) RP) EOI))"},
      {"a.(b)", "Stmts(ExprStmt(DotParen(a DOT LP b RP) EOI))"},
      // Variables keep their subscripts nested, in source order.
      {"a.b(1){2}.c",
       "Stmts(ExprStmt(Dot(CellIndex(Subsref(Dot(a DOT b) LP ExprList(1) RP) LC ExprList(2) RC) DOT c) EOI))"},
      {"mode + initial + entry", "Stmts(ExprStmt(Add(Add(mode PLUS initial) PLUS entry) EOI))"},
      {"value", "Stmts(ExprStmt(value EOI))"},
      {"[1, 2; 3, 4]", "Stmts(ExprStmt(Matrix(LB ArrayBody(Row(1 2) Row(3 4)) RB) EOI))"},
      {"[1, 2,]", "Stmts(ExprStmt(Matrix(LB ArrayBody(Row(1 2)) RB) EOI))"},
      {"[1, 2,; 3]", "Stmts(ExprStmt(Matrix(LB ArrayBody(Row(1 2) Row(3)) RB) EOI))"},
      {"[;1]", "Stmts(ExprStmt(Matrix(LB ArrayBody(Row(1)) RB) EOI))"},
      {"[1;;2]", "Stmts(ExprStmt(Matrix(LB ArrayBody(Row(1) Row(2)) RB) EOI))"},
      {"[1;]", "Stmts(ExprStmt(Matrix(LB ArrayBody(Row(1) Row()) RB) EOI))"},
      {"[]", "Stmts(ExprStmt(Matrix(LB ArrayBody(Row()) RB) EOI))"},
  });
}

// Checks the tokens themselves, since shape shows a recoded keyword by its text and cannot reveal
// where it was read.
TEST(GrammarStatements, KeywordsReadAsNamesBecomeIdentifiers) {
  ParseTree const root = parse_text("mode(value, end)");
  // Leads from FileGoal through Stmts and ExprStmt to the Subsref. The references below point into
  // root, which must stay alive as long as they are used.
  ParseTree const& subsref = root.child(0).child(0).child(0);
  // Fixes the layout before the children are indexed: 0 is the name, 1 is LP, 2 is the ExprList.
  // ASSERT is used because a different tree would make those indexes wrong.
  ASSERT_EQ(shape(subsref), "Subsref(mode LP ExprList(value END) RP)");
  Token const& keyword = subsref.child(0).token();
  // Recoding to ID changes the code but leaves the source text and the position as they were.
  EXPECT_EQ(keyword.code(), TokenId::ID);
  EXPECT_EQ(keyword.text().str(), u"mode");
  EXPECT_EQ(keyword.location().lineColumn().column(), 0u);
  Token const& value = subsref.child(2).child(0).token();
  EXPECT_EQ(value.code(), TokenId::ID);
  EXPECT_EQ(value.text().str(), u"value");
  // Columns count from 0: "mode(" fills 0 to 4, so value starts at 5.
  EXPECT_EQ(value.location().lineColumn().column(), 5u);
  // "end" as an index reads like the keyword END, text included.
  Token const& end = subsref.child(2).child(1).token();
  EXPECT_EQ(end.code(), TokenId::END);
  EXPECT_EQ(end.text().str(), u"end");
  // value ends at column 9, the comma and the blank take 10 and 11, and end starts at 12.
  EXPECT_EQ(end.location().lineColumn().column(), 12u);
}

}  // namespace
}  // namespace veltrix::compiler::core
