/*
 * Fixes the exact text that to_string gives for expression trees, and checks for most forms that
 * the text reads back. Trees are put together from small builders with default ranges, then
 * expect_texts compares the print and hands it to printed_complaint. A ToStringContext selects the
 * other forms: indented statements, struct calls and mapped identifiers. Further tests cover
 * invalid operators, printing during process exit, very long sums and the narrow streams.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <veltrix/compiler/core/parser/ast/ExprPrinter.hpp>
#include <veltrix/compiler/core/parser/ast/NamedArgumentName.hpp>

#include "parser/ast/AstHelpers.hpp"
#include "parser/ast/PrintHelpers.hpp"

namespace ast_test {
namespace {

using T = OpExprType;

Expr v(char const* name) { return variable(name); }
// The overloads differ by operand count, so a type must be paired with as many operands as it
// takes: COLON has two, COLON3 three.
Expr op(T type, Expr const& a) { return OpExpr(type, a, qdf::Range()); }
Expr op(T type, Expr const& a, Expr const& b) { return OpExpr(type, a, b, qdf::Range()); }
Expr op(T type, Expr const& a, Expr const& b, Expr const& c) { return OpExpr(type, a, b, c, qdf::Range()); }

struct Case {
  Expr expr;
  char16_t const* text;
};

// Checks the text of every case and that the parser reads it back.
void expect_texts(std::vector<Case> const& cases, ToStringContext const& context = ToStringContext()) {
  // An empty complaint means that the text was accepted; otherwise the printed text is shown with
  // the failure.
  for (Case const& c : cases) {
    std::u16string const text = to_string(c.expr, context);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(printed_complaint(text), "") << tk::i18n::to_string(text);
  }
}

TEST(ExprPrinter, BinaryOperatorsEncloseOperandsByPrecedence) {
  // A left operand of equal precedence stays bare and a right one is enclosed: without its
  // brackets, a - (b - c) would read back as (a - b) - c. Comparisons are enclosed on both sides,
  // as in (a > b) >= c and a == (b ~= c).
  expect_texts({
      {op(T::SUB, op(T::SUB, v("a"), v("b")), v("c")), u"a - b - c"},
      {op(T::SUB, v("a"), op(T::SUB, v("b"), v("c"))), u"a - (b - c)"},
      {op(T::MUL, v("a"), op(T::ADD, v("b"), v("c"))), u"a * (b + c)"},
      {op(T::ADD, op(T::MUL, v("a"), v("b")), v("c")), u"a * b + c"},
      {op(T::DIV, op(T::DOT_MUL, v("a"), v("b")), op(T::RDIV, v("c"), v("d"))), u"a .* b / (c \\ d)"},
      {op(T::DOT_DIV, v("a"), op(T::DOT_RDIV, v("b"), v("c"))), u"a ./ (b .\\ c)"},
      {op(T::OROR, op(T::ANDAND, v("a"), v("b")), op(T::OR, v("c"), op(T::AND, v("d"), v("e")))),
       u"a && b || c | d & e"},
      {op(T::AND, op(T::OR, v("a"), v("b")), op(T::OROR, v("c"), v("d"))), u"(a | b) & (c || d)"},
      {op(T::LE, op(T::ADD, v("a"), v("b")), op(T::COLON, v("c"), v("d"))), u"a + b <= c : d"},
      {op(T::EQ, v("a"), op(T::NE, v("b"), v("c"))), u"a == (b ~= c)"},
      {op(T::GE, op(T::GT, v("a"), v("b")), v("c")), u"(a > b) >= c"},
      {op(T::LT, op(T::LT, v("a"), v("b")), v("c")), u"(a < b) < c"},
  });
}

TEST(ExprPrinter, RangesNeverChainWithoutParentheses) {
  // "a : b : c" is the text of one COLON3 node, so a two-operand range used as an operand of
  // another range needs brackets to stay apart from it. Only a COLON3 in first place stays bare:
  // "a : b : c : d" is COLON over COLON3(a, b, c) and d, whereas COLON3 in last place prints as a
  // : (b : c : d).
  expect_texts({
      {op(T::COLON3, v("a"), v("b"), v("c")), u"a : b : c"},
      {op(T::COLON, op(T::COLON, v("a"), v("b")), v("c")), u"(a : b) : c"},
      {op(T::COLON, v("a"), op(T::COLON, v("b"), v("c"))), u"a : (b : c)"},
      {op(T::COLON3, op(T::COLON, v("a"), v("b")), v("c"), v("d")), u"(a : b) : c : d"},
      {op(T::COLON3, op(T::ADD, v("a"), v("b")), v("c"), op(T::COLON3, v("d"), v("e"), v("f"))),
       u"a + b : c : (d : e : f)"},
      // As the parser groups a chain, by threes from the left.
      {op(T::COLON, op(T::COLON3, v("a"), v("b"), v("c")), v("d")), u"a : b : c : d"},
      {op(T::COLON3, op(T::COLON3, op(T::COLON, v("a"), v("b")), v("c"), v("d")), v("e"), v("f")),
       u"(a : b) : c : d : e : f"},
      {op(T::COLON, v("a"), op(T::COLON3, v("b"), v("c"), v("d"))), u"a : (b : c : d)"},
  });
}

TEST(ExprPrinter, PrefixPostfixPowerAndDerivative) {
  // A power carries its own outer brackets, and a power as the exponent gets a second pair: (x ^
  // ((y ^ z))). Brackets before a quote can decide the meaning: the transpose of "1." prints as
  // (1.)' because a bare 1.' is the text for the dot transpose of 1. One derivative of a variable
  // prints as der(x), two or more as x.der.der, and a derivative of a sum keeps the nested calls.
  expect_texts({
      {op(T::POWER, v("x"), number("2")), u"(x ^ 2)"},
      {op(T::UNARY_MINUS, op(T::POWER, v("x"), number("2"))), u"-(x ^ 2)"},
      {op(T::POWER, op(T::UNARY_MINUS, v("x")), number("2")), u"((-x) ^ 2)"},
      {op(T::POWER, v("x"), op(T::POWER, v("y"), v("z"))), u"(x ^ ((y ^ z)))"},
      // The parser groups powers from the left, so a chain of them needs one
      // bracket, not one per link; a^-b^c arrives as (a^-b)^c, so a signed
      // exponent over a power needs none where a power follows it.
      {op(T::DOT_POWER, op(T::DOT_POWER, v("x"), v("y")), v("z")), u"(x .^ y .^ z)"},
      {op(T::POWER, op(T::POWER, op(T::POWER, v("a"), v("b")), v("c")), v("d")), u"(a ^ b ^ c ^ d)"},
      {op(T::POWER, op(T::POWER, v("a"), op(T::UNARY_MINUS, op(T::POWER, v("b"), op(T::NOT, v("c"))))),
          op(T::UNARY_PLUS, v("d"))),
       u"(a ^ -b ^ (~c) ^ (+d))"},
      {op(T::POWER, v("a"), op(T::UNARY_MINUS, op(T::POWER, v("b"), v("c")))), u"(a ^ (-(b ^ c)))"},
      {op(T::POWER, op(T::POWER, v("a"), v("b")), op(T::UNARY_MINUS, op(T::POWER, v("c"), v("d")))),
       u"(a ^ b ^ (-(c ^ d)))"},
      {op(T::UNARY_MINUS, op(T::UNARY_MINUS, v("x"))), u"--x"},
      {op(T::UNARY_PLUS, op(T::NOT, v("x"))), u"+~x"},
      {op(T::UNARY_MINUS, op(T::ADD, v("a"), v("b"))), u"-(a + b)"},
      {op(T::NOT, op(T::EQ, v("a"), v("b"))), u"~(a == b)"},
      {op(T::ADD, op(T::UNARY_MINUS, v("a")), op(T::UNARY_MINUS, v("b"))), u"-a + -b"},
      {op(T::TRANSPOSE, op(T::ADD, v("a"), v("b"))), u"(a + b)'"},
      {op(T::TRANSPOSE, op(T::UNARY_MINUS, v("x"))), u"(-x)'"},
      {op(T::UNARY_MINUS, op(T::TRANSPOSE, v("x"))), u"-x'"},
      {op(T::DOT_TRANSPOSE, op(T::TRANSPOSE, v("x"))), u"x'.'"},
      {op(T::MUL, op(T::TRANSPOSE, v("a")), op(T::DOT_TRANSPOSE, v("b"))), u"a' * b.'"},
      {op(T::TRANSPOSE, CharacterVectorLiteral(u"a", qdf::Range())), u"('a')'"},
      {op(T::TRANSPOSE, number("1.")), u"(1.)'"},
      {op(T::DOT_TRANSPOSE, number("1")), u"1.'"},
      {op(T::TRANSPOSE, Time()), u"(time)'"},
      {op(T::DOT_TRANSPOSE, Time()), u"(time).'"},
      {make_variable(qdf::NbIdPath(qdf::NbId("a")), {op(T::TRANSPOSE, EndIndex())}, qdf::Range()), u"a(end')"},
      {op(T::DER, op(T::ADD, v("x"), v("y"))), u"der(x + y)"},
      // Derivatives of derivatives of a variable nest no bracket per link.
      {op(T::DER, op(T::DER, v("x"))), u"x.der.der"},
      {op(T::DER, op(T::DER, op(T::DER, v("x")))), u"x.der.der.der"},
      {op(T::DER, op(T::DER, op(T::ADD, v("x"), v("y")))), u"der(der(x + y))"},
      // After a reserved word a quote opens a text.
      {op(T::TRANSPOSE, op(T::DER, op(T::DER, v("x")))), u"(x.der.der)'"},
      {op(T::TRANSPOSE, v("mode")), u"(mode)'"},
      {op(T::DOT_TRANSPOSE, v("entry")), u"(entry).'"},
      {op(T::TRANSPOSE, v("moder")), u"moder'"},
      {op(T::MUL, number("2"), op(T::DER, v("x"))), u"2 * der(x)"},
  });
}

TEST(ExprPrinter, AnOperatorOutsideTheTableIsRefused) {
  // Building a node does not check its operator, so both of these exist. The refusal comes when
  // printing, precedence, arity or the operator's text is asked for.
  Expr const bad = OpExpr(static_cast<OpExprType>(28), v("a"), v("b"), qdf::Range());
  Expr const none = OpExpr(OpExprType::NONE, v("a"), qdf::Range());
  // The last three put the bad node below a valid operator, as right, only and left operand; the
  // exception must come through the outer node.
  for (Expr const& e : {bad, none, op(T::ADD, v("x"), bad), op(T::TRANSPOSE, none), op(T::SUB, none, v("x"))})
    EXPECT_THROW(to_string(e), std::logic_error) << e.id();
  expect_logic_error([&] { expr_precedence(bad); }, "Internal error: operator type 28 is no operator.");
  expect_logic_error([&] { OpExpr::typeString(OpExprType::NONE); }, "Internal error: operator type -1 is no operator.");
  EXPECT_THROW(none.get<OpExpr>().arity(), std::logic_error);
  // Such a node is still held, compared and hashed.
  EXPECT_EQ(compare(bad, bad), 0);
  EXPECT_EQ(hash_value(none), hash_value(Expr(none)));
}

// An object of static storage duration prints in its destructor at exit,
// after the objects of thread storage duration of the exiting thread are
// gone, and after other prints on that thread (the address sanitizer sees
// any use of what is gone).
TEST(ExprPrinterDeathTest, PrintsAtExitFromAnObjectOfStaticStorageDuration) {
  // No test assertion can report from a destructor that runs during exit, so the result travels as
  // the exit code: 2 for a wrong text at exit, 3 for a wrong one before it, 0 when both are right.
  // std::_Exit ends the process at once, whereas calling std::exit again during exit is undefined.
  struct PrintsAtExit {
    Expr e;
    ~PrintsAtExit() {
      if (to_string(e) != u"a - (b - c)") std::_Exit(2);
    }
  };
  // The body runs in a child process. Its order matters: the first print lets the thread set up
  // whatever printing keeps per thread, then the static object is made, and std::exit destroys the
  // thread's objects before the static one prints again.
  EXPECT_EXIT(
      {
        Expr const e = op(T::SUB, v("a"), op(T::SUB, v("b"), v("c")));
        if (to_string(e) != u"a - (b - c)") std::_Exit(3);
        static PrintsAtExit const printer{e};
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

TEST(ExprPrinter, LeavesAndLiterals) {
  // Number texts come out as they were given, exponent letter and suffix included. In a character
  // vector a single quote is doubled, so it's becomes 'it''s', and double quotes stay as they are.
  expect_texts({
      {Time(), u"time"},
      {number("2.5e-3j"), u"2.5e-3j"},
      {number("1d3"), u"1d3"},
      {CharacterVectorLiteral(u"it's", qdf::Range()), u"'it''s'"},
      {CharacterVectorLiteral(u"", qdf::Range()), u"''"},
      {CharacterVectorLiteral(u"say \"x\"", qdf::Range()), u"'say \"x\"'"},
      {make_variable(qdf::NbIdPath(qdf::NbId("a")), {op(T::SUB, EndIndex(), number("1"))}, qdf::Range()),
       u"a(end - 1)"},
  });
}

TEST(ExprPrinter, VariablesUnitsValuesAndMatrices) {
  // The path before the last name. boost::none means no parentheses at all, which differs from an
  // empty argument list: that one prints as "()".
  IdSubsPath const leading{
      IdParenSubs(Ident(qdf::NbId("a"), qdf::Range()),
                  ParenSubs({Subscript(number("1")), Subscript(Subscript::COLON, qdf::Location())}, qdf::Range())),
      IdParenSubs(Ident(qdf::NbId("b"), qdf::Range()), boost::none)};
  // The third argument of the second NamedArgument turns its "=" into ":=".
  Arguments const args({Subscript(v("x"))},
                       {NamedArgument(NamedArgumentName(variable("n")), number("2")),
                        NamedArgument(NamedArgumentName(variable("m")), number("3"), true)},
                       qdf::Range());
  // Rows of a matrix may differ in length, as in [1, 2; 3], and no rows at all print as []. A unit
  // expression has a blank after its comma, a value expression has none.
  expect_texts({
      {Variable(Ident(qdf::NbId("c"), qdf::Range()), leading, args, qdf::Range()), u"a(1, :).b.c(x, n = 2, m := 3)"},
      {Variable(Ident(qdf::NbId("c"), qdf::Range()), leading, Arguments({}, {}, qdf::Range()), qdf::Range()),
       u"a(1, :).b.c()"},
      {make_variable(qdf::NbIdPath({qdf::NbId("p"), qdf::NbId("f")}), std::vector<Expr>{}, qdf::Range()), u"p.f()"},
      {UnitExpr(op(T::MUL, v("x"), v("y")), unit("m/s"), qdf::Range()), u"{x * y, 'm/s'}"},
      {op(T::MUL, UnitExpr(v("x"), unit("m"), qdf::Range()), number("2")), u"{x, 'm'} * 2"},
      {ValueExpr(v("y"), unit("m"), qdf::Range()), u"value(y,'m')"},
      {ValueExpr(op(T::ADD, v("y"), number("1")), unit("s"), CharacterVectorLiteral(u"it's", qdf::Range()),
                 qdf::Range()),
       u"value(y + 1,'s','it''s')"},
      {MatrixExpr({{number("1"), number("2")}, {number("3")}}, qdf::Range()), u"[1, 2; 3]"},
      {MatrixExpr({{op(T::SUB, v("a"), v("b")), op(T::UNARY_MINUS, v("c"))}}, qdf::Range()), u"[a - b, -c]"},
      {MatrixExpr({}, qdf::Range()), u"[]"},
  });
}

kerv::core::tmpl::Expressions<IdentValuePair> pairs_a1_b2() {
  return {IdentValuePair(Ident(qdf::NbId("a"), qdf::Range()), number("1"), qdf::Location()),
          IdentValuePair(Ident(qdf::NbId("b"), qdf::Range()), op(T::ADD, v("x"), number("2")), qdf::Location())};
}

TEST(ExprPrinter, FieldValueArraysAsBracedListsOrStructCalls) {
  // The second value is a sum, which shows that values in the list go through the expression
  // printer and need no brackets there.
  expect_texts({{FieldValueArrayExpr(pairs_a1_b2(), qdf::Range()), u"{a = 1, b = x + 2}"}});
  ToStringContext asStruct;
  // The choice belongs to the context and not to the node. Under it each name becomes a quoted
  // text and each value is wrapped in braces: b = x + 2 turns into 'b', {x + 2}.
  asStruct.fvaAsStruct(true);
  // The struct form is an ordinary call whose cell arguments equations do
  // not allow, and the empty list has no form of its own there.
  EXPECT_EQ(to_string(FieldValueArrayExpr(pairs_a1_b2(), qdf::Range()), asStruct), u"struct('a', {1}, 'b', {x + 2})");
  EXPECT_EQ(to_string(FieldValueArrayExpr({}, qdf::Range())), u"{}");
  EXPECT_EQ(to_string(FieldValueArrayExpr({}, qdf::Range()), asStruct), u"struct()");
}

// A context for an expression that stands as a statement: it starts at column `indent`, and nested
// lines go two columns deeper. Calling rvalue() on it gives the value form with the same
// indentation for the later lines.
ToStringContext statement_at(unsigned long indent) {
  ToStringContext c;
  c.indent(Indentation{indent});
  c.increment(Increment{2});
  c.asRValue(false);
  return c;
}

TEST(ExprPrinter, StatementsStartWithTheIndentationAndValuesDoNot) {
  ToStringContext const c = statement_at(4);
  struct Indented {
    Expr expr;
    char16_t const* text;
  };
  // The last two, the field value array and the native function call, get no leading blanks even
  // as statements.
  for (Indented const& i : std::vector<Indented>{
           {op(T::EQ, v("a"), v("b")), u"    a == b"},
           {op(T::DER, v("x")), u"    der(x)"},
           {op(T::UNARY_MINUS, v("x")), u"    -x"},
           {op(T::TRANSPOSE, v("x")), u"    x'"},
           {op(T::POWER, v("x"), v("y")), u"    (x ^ y)"},
           {v("x"), u"    x"},
           {Variable(
                Ident(qdf::NbId("f"), qdf::Range()), {},
                Arguments({Subscript(v("y"))}, {NamedArgument(NamedArgumentName(variable("n")), v("z"))}, qdf::Range()),
                qdf::Range()),
            u"    f(y, n = z)"},
           {Time(), u"    time"},
           {MatrixExpr({{v("a")}}, qdf::Range()), u"    [a]"},
           {FieldValueArrayExpr(pairs_a1_b2(), qdf::Range()), u"{a = 1, b = x + 2}"},
           {NativeFunctionCall(qdf::NbIdPath(qdf::NbId("f")), qdf::Range()), u"internal_native_function_call__(f)"},
       }) {
    EXPECT_EQ(to_string(i.expr, c), i.text);
    // The value form is the statement without its four leading blanks. A text that starts with no
    // blank is expected unchanged, hence the offset 0.
    EXPECT_EQ(to_string(i.expr, c.rvalue()), std::u16string(i.text).substr(i.text[0] == u' ' ? 4 : 0));
  }
}

IfExpr if_c_1_else_2() { return IfExpr(v("c"), {EqnItem(number("1"))}, {EqnItem(number("2"))}, {}, qdf::Range()); }

TEST(ExprPrinter, IfExpressionsOnOneLineOrIndented) {
  // The constructor takes the else items before the elseif branches, while the text puts the
  // branches first: a == 3 is passed ahead of a == 2 but printed after it.
  IfExpr const withBranch(
      v("c"), {EqnItem(op(T::EQ, v("a"), number("1")))}, {EqnItem(op(T::EQ, v("a"), number("3")))},
      {ElseifBranch(v("d"), {EqnItem(op(T::EQ, v("a"), number("2"))), EqnItem(op(T::EQ, v("b"), number("2")))})},
      qdf::Range());
  IfExpr const empty(v("c"), {}, {}, {}, qdf::Range());
  expect_texts({
      {if_c_1_else_2(), u"if c, 1; else 2; end"},
      {withBranch, u"if c, a == 1; elseif d, a == 2; b == 2; else a == 3; end"},
      {empty, u"if c, else end"},
      {op(T::EQ, v("x"), if_c_1_else_2()), u"x == if c, 1; else 2; end"},
  });
  EXPECT_EQ(to_string(if_c_1_else_2(), statement_at(4)), u"    if c\n      1;\n    else\n      2;\n    end");
  // As a value, only the first line loses its blanks. The later lines still count from the
  // context's column 4, so the bodies stand at 6 and "else" and "end" at 4.
  EXPECT_EQ(to_string(if_c_1_else_2(), statement_at(4).rvalue()), u"if c\n      1;\n    else\n      2;\n    end");
  EXPECT_EQ(to_string(withBranch, statement_at(2)),
            u"  if c\n    a == 1;\n  elseif d\n    a == 2;\n    b == 2;\n  else\n    a == 3;\n  end");
  // The same holds for an operand: "if c" follows "x == " directly, and the lines below it keep to
  // the column of the statement, not to that of the "if".
  EXPECT_EQ(to_string(op(T::EQ, v("x"), if_c_1_else_2()), statement_at(4)),
            u"    x == if c\n      1;\n    else\n      2;\n    end");
  // Line breaks must separate the parts as well as the commas of the one-line form do, so the
  // indented text is parsed too.
  EXPECT_EQ(parse_complaint(tk::i18n::to_string(to_string(withBranch, statement_at(2)))), "");
}

LetExpr let_x_1_in(Expr const& body) {
  return LetExpr({IdListValuePair({OptIdent(Ident(qdf::NbId("x"), qdf::Range()))}, number("1"), false)},
                 {EqnItem(body)}, qdf::Range());
}

TEST(ExprPrinter, LetExpressionsOnOneLineOrIndented) {
  // Two targets print in brackets, with a tilde for the ignored one; a single target, as in
  // let_x_1_in, prints bare.
  LetExpr const twoSides(
      {IdListValuePair({OptIdent(Ident(qdf::NbId("a"), qdf::Range())), OptIdent(Tilde(qdf::Range()))}, v("f"), false)},
      {EqnItem(op(T::EQ, v("y"), v("a")))}, qdf::Range());
  expect_texts({
      {let_x_1_in(op(T::EQ, v("y"), v("x"))), u"let x = 1; in y == x; end"},
      {twoSides, u"let [a,~] = f; in y == a; end"},
      {LetExpr({}, {}, qdf::Range()), u"let in end"},
  });
  std::u16string const indented = to_string(let_x_1_in(op(T::EQ, v("y"), v("x"))), statement_at(2));
  EXPECT_EQ(indented, u"  let\n    x = 1;\n  in\n    y == x;\n  end");
  EXPECT_EQ(printed_complaint(indented), "");
}

TEST(ExprPrinter, TheLetBodyKeepsItsOwnNamesUnmapped) {
  ToStringContext c;
  // Puts "m." before each name it is asked about, so a name printed without the prefix was held
  // back from the mapping.
  c.mapIdentifierFcn([](qdf::NbId const& id) { return qdf::NbIdPath({qdf::NbId("m"), id}); });
  LetExpr const inner({IdListValuePair({OptIdent(Ident(qdf::NbId("z"), qdf::Range()))}, v("x"), false)},
                      {EqnItem(op(T::EQ, v("z"), op(T::ADD, v("x"), v("w"))))}, qdf::Range());
  // The value in "x = x" is printed before the body's scope applies, hence m.x. In the body x is
  // the let's own name and stays bare, while y becomes m.y. The inner let still sees the outer x,
  // so its value is plain x, and only the undeclared w is mapped, to m.w.
  LetExpr const outer({IdListValuePair({OptIdent(Ident(qdf::NbId("x"), qdf::Range()))}, v("x"), false)},
                      {EqnItem(op(T::EQ, v("y"), v("x"))), EqnItem(Expr(inner))}, qdf::Range());
  EXPECT_EQ(to_string(outer, c), u"let x = m.x; in m.y == x; let z = x; in z == x + m.w; end; end");
}

TEST(ExprPrinter, ANestedLetsNamesEndWithItsBody) {
  ToStringContext c;
  c.mapIdentifierFcn([](qdf::NbId const& id) { return qdf::NbIdPath({qdf::NbId("m"), id}); });
  auto const declare = [](char const* name, char const* value) {
    return IdListValuePair({OptIdent(Ident(qdf::NbId(name), qdf::Range()))}, number(value), false);
  };
  // This let declares x again and adds z. When its body ends, z must be mapped once more, giving
  // m.z, but x must stay bare because the outer let still declares it. Simply forgetting the inner
  // names at that point would print m.x.
  LetExpr const inner({declare("x", "2"), declare("z", "3")}, {EqnItem(op(T::EQ, v("z"), v("x")))}, qdf::Range());
  LetExpr const outer({declare("x", "1")}, {EqnItem(Expr(inner)), EqnItem(op(T::EQ, v("z"), v("x")))}, qdf::Range());
  EXPECT_EQ(to_string(outer, c), u"let x = 1; in let x = 2; z = 3; in z == x; end; m.z == x; end");
}

TEST(ExprPrinter, ALongSumPrintsOnTheDefaultStack) {
  Expr sum = v("a");
  // The tree leans left: each sum holds the previous one as its first operand, 9,999 levels deep,
  // so a printer that recursed along that side would need a stack frame or more per term.
  for (int i = 1; i < 10000; ++i) sum = op(T::ADD, sum, v("a"));
  std::u16string const text = to_string(sum);
  // 10,000 letters and 9,999 separators of three characters make 39,997, which is 10,000 * 4 - 3.
  EXPECT_EQ(text.size(), 10000u * 4 - 3);
  EXPECT_EQ(text.substr(0, 9), u"a + a + a");
}

TEST(ExprPrinter, NarrowStreamsGetTheDefaultText) {
  std::ostringstream out;
  out << Expr(CharacterVectorLiteral(u"\u00e9", qdf::Range()));
  // A narrow stream receives UTF-8: the single unit U+00E9 arrives as the two bytes c3 a9.
  EXPECT_EQ(out.str(), "'\xc3\xa9'");
}

TEST(ExprPrinter, TheCharacterVectorOutputterWritesEitherStream) {
  std::basic_ostringstream<char16_t> wide;
  // The outputter adds the enclosing quotes and doubles the inner one on both kinds of stream;
  // only the encoding of the last letter differs.
  CharacterVectorOutputter()(wide, u"it's \u00e9");
  EXPECT_EQ(wide.str(), u"'it''s \u00e9'");
  std::ostringstream narrow;
  CharacterVectorOutputter()(narrow, u"it's \u00e9");
  EXPECT_EQ(narrow.str(), "'it''s \xc3\xa9'");
}

}  // namespace
}  // namespace ast_test
