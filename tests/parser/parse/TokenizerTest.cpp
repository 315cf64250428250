/*
 * Checks the scanner on short texts, mostly through tables whose rows hold a text, the tokens
 * expected from it and the state left behind, compared as strings so that a failing row shows both
 * lists. The state carries brackets, statement progress, function nesting and block comment depth
 * from one token to the next, so what a character becomes depends on what stands before it. Later
 * tests leave the tables to set a state by hand, to call tokenize with a given capacity, and to
 * compare lineColumn with known positions. Names such as BEGIN_STMT or Stk in the expected strings
 * are the output of dump, and a change to its format touches most tables.
 */
#include <gtest/gtest.h>

#include <qdf/Exception.hpp>
#include <string>
#include <string_view>
#include <vector>
#include <veltrix/compiler/core/parser/parse/Tokenizer.hpp>

#include "parser/parse/ScanHelpers.hpp"

namespace veltrix::compiler::core {
namespace {

using test_support::dump;
using test_support::narrow;
using test_support::scan;
using test_support::spell;

// A text, the tokens it scans to (read through next, with the end of the
// text ending its line unless `openEnd`), and the state after the last one.
struct Case {
  // A view built from a bare literal stops at the first NUL, so rows with a NUL inside give the
  // length themselves.
  std::u16string_view text;
  // Each entry is a kind and a length in UTF-16 units. Length 0 marks a token the scanner puts in
  // without taking text: "[1 -2]" has "COMMA 0" between its two elements.
  std::string_view tokens;
  // Compared exactly, blanks included: parts such as "Com=1 " and "Indent=1 " end with a blank,
  // and a row that drops it fails.
  std::string_view state;
  // Off by default, so "x" gives "ID 1, IEOL 0". With it set the same text gives "ID 1", and the
  // state is the one the last character left, not the one a line end makes of it.
  bool openEnd = false;
};

// Uses EXPECT, not ASSERT, so one failing row doesn't hide the rows after it; the text is printed
// because the rows have no names.
void expect_cases(std::vector<Case> const& cases) {
  for (auto const& c : cases) {
    // The second argument of scan has the opposite sense of openEnd, hence the negation.
    auto const result = scan(c.text, !c.openEnd);
    EXPECT_EQ(result.spelled(), c.tokens) << narrow(c.text);
    EXPECT_EQ(result.finalState(), c.state) << narrow(c.text);
  }
}

// Expecting this also checks that nothing is left over: an open bracket, an indent, a block
// comment or a continuation would each add a part to the string.
constexpr std::string_view after_line = "BEGIN_STMT IN_FILE begin";

// A quote is a transpose when it directly follows an operand: a name, a closing bracket or another
// transpose, so "a''" gives two TRANS. One blank in between makes it open a text instead. A
// doubled quote inside a text belongs to it, which makes 'it''s' one STRING of 7. In the two-line
// row the open text gives up after "'ab" (3 units), and the quote after "cd" is then a transpose.
TEST(Scanner, QuotesTransposeAfterOperandsAndOpenTextsElsewhere) {
  expect_cases({
      {u"a'", "ID 1, TRANS 1, IEOL 0", after_line},
      {u"a '", "ID 1, WHITE 1, UNTERM 1, IEOL 0", after_line},
      {u"a 'b'", "ID 1, WHITE 1, STRING 3, IEOL 0", after_line},
      {u"x = 'it''s'", "ID 1, WHITE 1, EQUALS 1, WHITE 1, STRING 7, IEOL 0", after_line},
      {u"x='a'", "ID 1, EQUALS 1, STRING 3, IEOL 0", after_line},
      {u"'", "UNTERM 1, IEOL 0", after_line},
      {u"(a)'", "LP 1, ID 1, RP 1, TRANS 1, IEOL 0", after_line},
      {u"x.'", "ID 1, DOTTRANS 2, IEOL 0", after_line},
      {u"{1}'", "LC 1, INT 1, RC 1, TRANS 1, IEOL 0", after_line},
      {u"a''", "ID 1, TRANS 1, TRANS 1, IEOL 0", after_line},
      // The parameter list of an anonymous function is no operand.
      {u"@(x)'", "AT 1, LP 1, ID 1, RP 1, UNTERM 1, IEOL 0", after_line},
      // A character vector ends at its line.
      {u"'ab\ncd'", "UNTERM 3, EOL 1, ID 2, TRANS 1, IEOL 0", after_line},
      {u"\"a\"\"b\"", "STRING_LITERAL 6, IEOL 0", after_line},
      {u"\"ab", "UNTERM_STRING_LITERAL 3, IEOL 0", after_line},
  });
}

// After a blank, the scanner puts in a COMMA of length 0 if the next piece starts a new element.
// For a sign this depends on the blank after it: "[1 -2]" has two elements, while "[1 - 2]" is one
// subtraction. Likewise "~b" starts an element but "~=" doesn't. After a continuation the comma
// comes even if the new line has no leading blank, unless that line begins with an operator such
// as "=".
TEST(Scanner, BlanksInSquareAndCellBracketsSeparateElements) {
  // The state right after "]", visible because these rows leave the end open. A row closed by "}"
  // or ")" ends in SAW_INDXNM instead, so it can't share this constant.
  constexpr std::string_view closed = "SAW_EXPR IN_FILE";
  expect_cases({
      {u"[a' b']", "LB 1, ID 1, TRANS 1, WHITE 1, COMMA 0, ID 1, TRANS 1, RB 1", closed, true},
      {u"[a' 'b']", "LB 1, ID 1, TRANS 1, WHITE 1, COMMA 0, STRING 3, RB 1", closed, true},
      {u"[1 -2]", "LB 1, INT 1, WHITE 1, COMMA 0, MINUS 1, INT 1, RB 1", closed, true},
      {u"[1 - 2]", "LB 1, INT 1, WHITE 1, MINUS 1, WHITE 1, INT 1, RB 1", closed, true},
      {u"[1, 2 +3]", "LB 1, INT 1, COMMA 1, WHITE 1, INT 1, WHITE 1, COMMA 0, PLUS 1, INT 1, RB 1", closed, true},
      {u"[a (1)]", "LB 1, ID 1, WHITE 1, COMMA 0, LP 1, INT 1, RP 1, RB 1", closed, true},
      {u"[a ~b]", "LB 1, ID 1, WHITE 1, COMMA 0, NOT 1, ID 1, RB 1", closed, true},
      {u"[a ~= b]", "LB 1, ID 1, WHITE 1, NE 2, WHITE 1, ID 1, RB 1", closed, true},
      {u"[1 .5]", "LB 1, INT 1, WHITE 1, COMMA 0, FLOAT 2, RB 1", closed, true},
      {u"{a 'x'}", "LC 1, ID 1, WHITE 1, COMMA 0, STRING 3, RC 1", "SAW_INDXNM IN_FILE", true},
      // Parentheses and an indexing brace have no elements.
      {u"x(a -1)", "ID 1, LP 1, ID 1, WHITE 1, MINUS 1, INT 1, RP 1", "SAW_INDXNM IN_FILE", true},
      {u"a{1 -1}", "ID 1, LC 1, INT 1, WHITE 1, MINUS 1, INT 1, RC 1", "SAW_INDXNM IN_FILE", true},
      // A line end is a row separator; a continued line goes on with the row.
      {u"[a\nb]", "LB 1, ID 1, SEOL 1, ID 1, RB 1", closed, true},
      {u"[a ...\nb]", "LB 1, ID 1, WHITE 1, DOTDOTDOT 3, CEOL 1, COMMA 0, ID 1, RB 1", closed, true},
      {u"[a ...\n b]", "LB 1, ID 1, WHITE 1, DOTDOTDOT 3, CEOL 1, WHITE 1, COMMA 0, ID 1, RB 1", closed, true},
      {u"[a ...\n+b]", "LB 1, ID 1, WHITE 1, DOTDOTDOT 3, CEOL 1, COMMA 0, PLUS 1, ID 1, RB 1", closed, true},
      {u"[a ...\n= b]", "LB 1, ID 1, WHITE 1, DOTDOTDOT 3, CEOL 1, EQUALS 1, WHITE 1, ID 1, RB 1", closed, true},
  });
}

// A full stop belongs to the number unless it starts an elementwise operator: "1..2" splits into
// "1." and ".2", but "1.*2" into "1", ".*" and "2". This also decides about continuation: in
// "1..." the number takes one stop, the two left are DOTDOT and the line ends with EOL, while "1
// ..." keeps all three and continues. A failed exponent takes its sign into FP_ERR but not the
// letter after it, so "1.5e-x" is FP_ERR 5 and ID 1.
TEST(Scanner, NumbersInEveryForm) {
  // Malformed numbers end in this state too, so a quote or operator after FP_ERR is read as it
  // would be after a good number.
  constexpr std::string_view operand = "SAW_EXPR IN_FILE";
  expect_cases({
      {u"1", "INT 1", operand, true},
      {u"12 ", "INT 2, WHITE 1", operand, true},
      {u"1.5", "FLOAT 3", operand, true},
      {u".5", "FLOAT 2", operand, true},
      {u"1.", "FLOAT 2", operand, true},
      {u"1e3", "FLOAT 3", operand, true},
      {u"1E+3", "FLOAT 4", operand, true},
      {u"1.5e-3", "FLOAT 6", operand, true},
      {u"1.e3", "FLOAT 4", operand, true},
      {u"1d3", "FLOAT 3", operand, true},
      {u"2D-1", "FLOAT 4", operand, true},
      {u"2i", "FLOAT 2", operand, true},
      {u"2.5j", "FLOAT 4", operand, true},
      {u"1.5e-3j", "FLOAT 7", operand, true},
      {u".5e2i", "FLOAT 5", operand, true},
      {u"1.5.2", "FLOAT 3, FLOAT 2", operand, true},
      {u"1..2", "FLOAT 2, FLOAT 2", operand, true},
      // Digits run into a name are no integer.
      {u"2x", "FLOAT 1, ID 1", operand, true},
      {u"0x1F", "FLOAT 1, ID 3", operand, true},
      {u"1_0", "INT 1, BADCHAR 1, INT 1", operand, true},
      // A full stop before an elementwise operator is not the number's.
      {u"1.*2", "INT 1, DOTMUL 2, INT 1", operand, true},
      {u"1./2", "INT 1, DOTDIV 2, INT 1", operand, true},
      {u"1.\\2", "INT 1, DOTLDIV 2, INT 1", operand, true},
      {u"1.^2", "INT 1, DOTEXP 2, INT 1", operand, true},
      {u"3.'", "INT 1, DOTTRANS 2", operand, true},
      {u"1...\n", "FLOAT 2, DOTDOT 2, EOL 1", after_line, true},
      {u"1 ...\n", "INT 1, WHITE 1, DOTDOTDOT 3, CEOL 1", "SAW_EXPR IN_FILE ... begin", true},
      // An exponent needs digits.
      {u"1e", "FP_ERR 2", operand, true},
      {u"1e+", "FP_ERR 3", operand, true},
      {u"1ex", "FP_ERR 2, ID 1", operand, true},
      {u"1.5e-x", "FP_ERR 5, ID 1", operand, true},
  });
}

// "%{" and "%}" count as block delimiters when nothing but blanks shares their line, and the token
// then takes those blanks and the line end: "  %}  " with its LF is BLKEND 7. Otherwise "%{ x" is
// a plain comment, and "%}x" inside a block is just more comment text. A code pad likewise needs
// "%%" first on its line, followed by a blank or the line end.
TEST(Scanner, BlockCommentsCodePadsAndPragmas) {
  constexpr std::string_view blank = "BEGIN_STMT AT_BEGINNING begin";
  expect_cases({
      {u"%{\n x\n  %}  \ny", "BLKSTART 3, BLKCOM 3, BLKEND 7, ID 1", "SAW_INDXNM IN_FILE", true},
      {u"%{ x", "COMMENT 4, IEOL 0", blank},
      {u"x %{", "ID 1, WHITE 1, COMMENT 2, IEOL 0", after_line},
      {u"%{", "BLKSTART 2", "BEGIN_STMT AT_BEGINNING begin Com=1 "},
      {u"  %{  \r\nx", "BLKSTART 8, BLKCOM 1", "BEGIN_STMT AT_BEGINNING begin Com=1 "},
      {u"%{\n%}x\n%}", "BLKSTART 3, BLKCOM 4, BLKEND 2", blank},
      {u"%{\n%{\n\n%}\n%}\n", "BLKSTART 3, BLKSTART 3, BLKCOM 1, BLKEND 3, BLKEND 3", blank},
      {u"%%", "CPAD 2, IEOL 0", after_line},
      {u"%% Title\nx", "CPAD 8, EOL 1, ID 1, IEOL 0", after_line},
      {u"  %%\n", "CPAD 4, EOL 1", after_line},
      {u"%%x", "COMMENT 3, IEOL 0", blank},
      {u"x %% y", "ID 1, WHITE 1, COMMENT 4, IEOL 0", after_line},
      {u"%#ok", "PRAGMA 4, IEOL 0", after_line},
      {u"%# ok", "PRAGMA 5, IEOL 0", after_line},
      {u"%#1", "COMMENT 3, IEOL 0", blank},
      {u"% #x", "COMMENT 4, IEOL 0", blank},
  });
}

TEST(Scanner, BlockCommentsNestSevenDeep) {
  // Eight openers are one more than the depth allows; the seven closers below would empty a full
  // stack if all of them were read as closers.
  std::u16string text;
  for (int i = 0; i < 8; ++i) {
    text += u"%{\n";
  }
  for (int i = 0; i < 7; ++i) {
    text += u"%}\n";
  }
  auto const result = scan(text);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(result.tokens[i].kind, BLKSTART) << i;
    // states[i] is the state after token i, so the first opener already shows depth 1.
    EXPECT_EQ(result.states[i].comDepth, i + 1);
  }
  // DEEP_COM, an error that ends the parse, takes its line but marks no
  // line start: the next line is read as code.
  EXPECT_EQ(spell({result.tokens.begin() + 7, result.tokens.end()}),
            "DEEP_COM 3, COMMENT 2, EOL 1, BLKEND 3, BLKEND 3, BLKEND 3, BLKEND 3, BLKEND 3, BLKEND 3");
  // The refused opener leaves the depth at 7, and the missing "begin" is why the next "%}" isn't
  // taken as a delimiter.
  EXPECT_EQ(dump(result.states[7]), "SAW_OPER IN_FILE Com=7 ");
  // Of the seven closers the first is lost as COMMENT and EOL, so six take effect: 7 - 6 = 1.
  EXPECT_EQ(result.finalState(), "BEGIN_STMT IN_FILE begin Com=1 ");
  EXPECT_TRUE(result.tokenizer->inBlockComment());
}

// After "..." the rest of the line is one COMMENT that includes the blanks before "%": two blanks
// and "% more" make 8. The line end becomes CEOL, which leaves the statement open; when the text
// stops there, the state keeps its "..." mark and a CEOL of length 0 stands in for the line end.
TEST(Scanner, ContinuationLines) {
  expect_cases({
      {u"a = b + ...  % more\n c",
       "ID 1, WHITE 1, EQUALS 1, WHITE 1, ID 1, WHITE 1, PLUS 1, WHITE 1, DOTDOTDOT 3, COMMENT 8, CEOL 1, WHITE 1, "
       "ID 1, IEOL 0",
       after_line},
      // Inside parentheses a continued line is no error.
      {u"f(a, ...\n b)", "ID 1, LP 1, ID 1, COMMA 1, WHITE 1, DOTDOTDOT 3, CEOL 1, WHITE 1, ID 1, RP 1, IEOL 0",
       after_line},
      {u"x ...", "ID 1, WHITE 1, DOTDOTDOT 3, CEOL 0", "SAW_INDXNM IN_FILE ... begin"},
      {u"...\r\n", "DOTDOTDOT 3, CEOL 2", "BEGIN_STMT AT_BEGINNING ... begin"},
  });
}

// Line-end tokens are not a count of lines. CR LF is one EOL of 2, and so is CR CR, which
// lineColumn counts as two lines; LF CR gives two tokens. A form feed or vertical tab is an EOL
// here too. An error at a line end comes as EOLERR of length 0 before the real EOL and drops the
// open brackets, so the ")" on the next line closes nothing and the row still ends in after_line.
TEST(Scanner, LineEnds) {
  expect_cases({
      {u"a\nb", "ID 1, EOL 1, ID 1, IEOL 0", after_line},
      {u"a\rb", "ID 1, EOL 1, ID 1, IEOL 0", after_line},
      {u"a\r\nb", "ID 1, EOL 2, ID 1, IEOL 0", after_line},
      {u"a\r\rb", "ID 1, EOL 2, ID 1, IEOL 0", after_line},
      {u"a\n\rb", "ID 1, EOL 1, EOL 1, ID 1, IEOL 0", after_line},
      {u"a\fb\vc", "ID 1, EOL 1, ID 1, EOL 1, ID 1, IEOL 0", after_line},
      {u"[a\r\nb]", "LB 1, ID 1, SEOL 2, ID 1, RB 1, IEOL 0", after_line},
      {u"{a\nb}", "LC 1, ID 1, SEOL 1, ID 1, RC 1, IEOL 0", after_line},
      // Inside parentheses, and braces that index, a line end is an error.
      {u"f(a\nb)", "ID 1, LP 1, ID 1, EOLERR 0, EOL 1, ID 1, RP 1, IEOL 0", after_line},
      {u"x{a\nb}", "ID 1, LC 1, ID 1, EOLERR 0, EOL 1, ID 1, RC 1, IEOL 0", after_line},
      {u"f(a % c\nb)", "ID 1, LP 1, ID 1, WHITE 1, COMMENT 3, EOLERR 0, EOL 1, ID 1, RP 1, IEOL 0", after_line},
  });
}

// RES_ERR is put in before the word, and the word still takes effect: "f(if)" leaves Indent=1
// although the brackets are closed, and "f(function)" also sets InFun. Code that reads these
// tokens therefore sees both the error and the keyword. Spelling is case-sensitive, so "End" is a
// name.
TEST(Scanner, ReservedWordsInsideBracketsAndAfterFullStops) {
  expect_cases({
      {u"f(if)", "ID 1, LP 1, RES_ERR 0, IF 2, RP 1, IEOL 0", "BEGIN_STMT IN_FILE begin Indent=1 "},
      {u"[x for]", "LB 1, ID 1, WHITE 1, COMMA 0, RES_ERR 0, FOR 3, RB 1, IEOL 0",
       "BEGIN_STMT IN_FILE begin Indent=1 "},
      {u"f(function)", "ID 1, LP 1, RES_ERR 0, FUNCTION 8, RP 1, IEOL 0",
       "BEGIN_STMT IN_FILE begin InFun=0x1  Indent=1 "},
      // "end" inside brackets or after "=" is an index.
      {u"x(end)", "ID 1, LP 1, EEND 3, RP 1, IEOL 0", after_line},
      {u"x = end", "ID 1, WHITE 1, EQUALS 1, WHITE 1, EEND 3, IEOL 0", after_line},
      {u"end", "END 3, IEOL 0", after_line},
      // After a full stop a word is a field name, except "der".
      {u"a.end", "ID 1, DOT 1, ID 3, IEOL 0", after_line},
      {u"a.der", "ID 1, DOT 1, DER 3, IEOL 0", after_line},
      {u"f(a.der)", "ID 1, LP 1, ID 1, DOT 1, RES_ERR 0, DER 3, RP 1, IEOL 0", after_line},
      {u"f(a.if)", "ID 1, LP 1, ID 1, DOT 1, ID 2, RP 1, IEOL 0", after_line},
      {u"x = pre(y)", "ID 1, WHITE 1, EQUALS 1, WHITE 1, PRE 3, LP 1, ID 1, RP 1, IEOL 0", after_line},
      {u"End", "ID 3, IEOL 0", after_line},
  });
}

// The longest operator wins: "a->b" has one ARROW and not MINUS and GT, and ":=" is one token
// while ":" before a name stands alone. SEMERR, like the other errors of length 0, precedes the
// SEMI it complains about. A shell escape takes the rest of its line but not the line end, so the
// EOL, or the EOLERR inside parentheses, still follows it.
TEST(Scanner, OperatorsAndPunctuation) {
  expect_cases({
      {u"a->b:=c:d==e", "ID 1, ARROW 2, ID 1, COLONEQUALS 2, ID 1, COLON 1, ID 1, EQ 2, ID 1, IEOL 0", after_line},
      {u"a<=b>=c<d>e", "ID 1, LE 2, ID 1, GE 2, ID 1, LT 1, ID 1, GT 1, ID 1, IEOL 0", after_line},
      {u"~a&&b||c&d|e", "NOT 1, ID 1, ANDAND 2, ID 1, OROR 2, ID 1, AND 1, ID 1, OR 1, ID 1, IEOL 0", after_line},
      {u"a.*b./c.\\d.^e.f..g",
       "ID 1, DOTMUL 2, ID 1, DOTDIV 2, ID 1, DOTLDIV 2, ID 1, DOTEXP 2, ID 1, DOT 1, ID 1, DOTDOT 2, ID 1, IEOL 0",
       after_line},
      {u"x+y-z*w/v\\u^t",
       "ID 1, PLUS 1, ID 1, MINUS 1, ID 1, MUL 1, ID 1, DIV 1, ID 1, LDIV 1, ID 1, EXP 1, ID 1, IEOL 0", after_line},
      {u"$`#?", "DOLLAR 1, BACKQUOTE 1, SHARP 1, QUEST 1, IEOL 0", after_line},
      {u"@sin", "AT 1, ID 3, IEOL 0", after_line},
      // ";" inside parentheses is an error; inside square brackets a row end.
      {u"f(a;b)", "ID 1, LP 1, ID 1, SEMERR 0, SEMI 1, ID 1, RP 1, IEOL 0", after_line},
      {u"[a;b]", "LB 1, ID 1, SEMI 1, ID 1, RB 1, IEOL 0", after_line},
      // "!" is "not equal" after an operand, else a shell escape line.
      {u"a != b", "ID 1, WHITE 1, CNE 2, WHITE 1, ID 1, IEOL 0", after_line},
      {u"!= b", "BANG 4, IEOL 0", after_line},
      {u"!ls -l\nx", "BANG 6, EOL 1, ID 1, IEOL 0", after_line},
      {u"f(!x\ny)", "ID 1, LP 1, BANG 2, EOLERR 0, EOL 1, ID 1, RP 1, IEOL 0", after_line},
  });
}

// A run of bad characters is one token, so "__x" gives BADCHAR 2 before the name; an underscore is
// good only inside a name. A final NUL belongs to no token and brings no IEOL, even though the row
// asks for its line to be ended. In the third NUL row the NUL read as "%" pairs with the real one
// to form a code pad. Ctrl-Z, " junk" and the LF make up WHITE 7.
TEST(Scanner, BadCharactersNulAndCtrlZ) {
  expect_cases({
      {u"a \u20AC b", "ID 1, WHITE 1, BADCHAR 1, WHITE 1, ID 1, IEOL 0", after_line},
      {u"\x01\x02_\u00e9", "BADCHAR 4, IEOL 0", after_line},
      {u"__x", "BADCHAR 2, ID 1, IEOL 0", after_line},
      // A NUL as the last character ends the text, anywhere else it is "%".
      {std::u16string_view(u"x\0", 2), "ID 1", "SAW_INDXNM IN_FILE"},
      {std::u16string_view(u"x\0y", 3), "ID 1, COMMENT 2, IEOL 0", after_line},
      {std::u16string_view(u"\0%\n", 3), "CPAD 2, EOL 1", after_line},
      // Ctrl-Z ends the file: what follows is white space.
      {u"x\x1a junk\n", "ID 1, WHITE 7, IEOL 0", after_line},
  });
}

// The line end is added only where a line is open: "x" gets IEOL 0, while "x" with its LF and the
// empty text get none. Inside a square bracket the end is a row separator and the bracket stays
// open (SEOL 0, depth 1); inside parentheses it is EOLERR and IEOL, and the bracket is dropped.
TEST(Scanner, EndOfInput) {
  expect_cases({
      {u"x", "ID 1", "SAW_INDXNM IN_FILE", true},
      {u"x", "ID 1, IEOL 0", after_line},
      {u"", "", "BEGIN_STMT AT_BEGINNING begin"},
      {u"x\n", "ID 1, EOL 1", after_line},
      {u"[1", "LB 1, INT 1, SEOL 0", "SAW_OPER IN_FILE ... begin (=1  Stk=0x1 "},
      {u"f(1", "ID 1, LP 1, INT 1, EOLERR 0, IEOL 0", after_line},
      // A comment always ends its line.
      {u"x % c", "ID 1, WHITE 1, COMMENT 3, IEOL 0", after_line, true},
  });
  auto result = scan(u"x");
  // Asked twice to show that the end is stable: further calls repeat INVALID_TOKEN and don't move
  // the position past the one unit read.
  EXPECT_EQ(result.tokenizer->next(), LexToken::INVALID_TOKEN);
  EXPECT_EQ(result.tokenizer->next(), LexToken::INVALID_TOKEN);
  EXPECT_EQ(result.tokenizer->position(), 1u);
}

// Without any "end", a "function" in the first column closes the function before it, so Indent
// stays at 1. One that is indented or follows other code on its line can only be nested: it
// becomes NESTED, raises Indent to 2 and sets ENDs. That flag stays for the rest of the text,
// which is why a later first-column "function" within an open function is nested as well.
TEST(Scanner, FunctionIsNestedUnlessItStartsTheNextFunction) {
  expect_cases({
      {u"function f\nfunction g", "FUNCTION 8, WHITE 1, ID 1, EOL 1, FUNCTION 8, WHITE 1, ID 1",
       "SAW_INDXNM IN_FILE InFun=0x1  Indent=1 ", true},
      {u"function f\n x=1; function g",
       "FUNCTION 8, WHITE 1, ID 1, EOL 1, WHITE 1, ID 1, EQUALS 1, INT 1, SEMI 1, WHITE 1, NESTED 8, WHITE 1, ID 1",
       "SAW_INDXNM IN_FILE ENDs InFun=0x2  Indent=2 ", true},
      {u"function f\n  function g", "FUNCTION 8, WHITE 1, ID 1, EOL 1, WHITE 2, NESTED 8, WHITE 1, ID 1",
       "SAW_INDXNM IN_FILE ENDs InFun=0x2  Indent=2 ", true},
      {u"function f\nend\nfunction g", "FUNCTION 8, WHITE 1, ID 1, EOL 1, END 3, EOL 1, FUNCTION 8, WHITE 1, ID 1",
       "SAW_INDXNM IN_FILE ENDs InFun=0x1  Indent=1 ", true},
      // Once "end" closes functions, a "function" inside one is nested.
      {u"function f\nend\nfunction g\nfunction h",
       "FUNCTION 8, WHITE 1, ID 1, EOL 1, END 3, EOL 1, FUNCTION 8, WHITE 1, ID 1, EOL 1, NESTED 8, WHITE 1, ID 1",
       "SAW_INDXNM IN_FILE ENDs InFun=0x2  Indent=2 ", true},
      {u"component c\nfunction setup\nend\n",
       "COMPONENT 9, WHITE 1, ID 1, EOL 1, FUNCTION 8, WHITE 1, ID 5, EOL 1, END 3, EOL 1",
       "SAW_OPER IN_MODEL begin ENDs InFun=0x3  Indent=2 ", true},
  });
}

// Stk has one bit per open bracket, the newest lowest: 1 for a square bracket or a brace that
// builds a cell, 0 for a parenthesis or a brace that indexes. "[(" is thus binary 10, or 0x2. The
// depth must be read with it, since "x(" and no bracket at all both have 0 in Stk.
TEST(ScannerState, BracketsPushTheirKindOnTheStack) {
  expect_cases({
      {u"x(", "ID 1, LP 1", "SAW_OPER IN_FILE (=1  Stk=0x0 ", true},
      {u"x{", "ID 1, LC 1", "SAW_OPER IN_FILE (=1  Stk=0x0 ", true},
      {u"= {", "EQUALS 1, WHITE 1, LC 1", "SAW_OPER IN_FILE (=1  Stk=0x1 ", true},
      {u"[(", "LB 1, LP 1", "SAW_OPER IN_FILE (=2  Stk=0x2 ", true},
      {u"@(x) x'", "AT 1, LP 1, ID 1, RP 1, WHITE 1, ID 1, TRANS 1", "SAW_EXPR IN_FILE", true},
  });
  // Tokens 1 and 3 are the parentheses of the parameter list. The "@" mark lasts until the closing
  // one, which leaves SAW_OPER and not SAW_INDXNM; that is why a quote straight after the list
  // opens a text.
  auto const anonymous = scan(u"@(x) x'");
  EXPECT_EQ(dump(anonymous.states[1]), "SAW_OPER IN_FILE @ (=1  Stk=0x0 ");
  EXPECT_EQ(dump(anonymous.states[3]), "SAW_OPER IN_FILE");
}

TEST(ScannerState, BracketsNestThirtyTwoDeep) {
  // Both kinds are tried because they push different bits, and 32 levels use up the whole 32-bit
  // stack.
  for (char16_t const open : {u'(', u'['}) {
    std::u16string const text(33, open);
    auto const result = scan(text, false);
    // 33 brackets and the DEEP_PAREN put in before the last one; an ASSERT, as the lines below
    // index up to 33.
    ASSERT_EQ(result.tokens.size(), 34u);
    EXPECT_EQ(result.states[31].parenDepth, 32);
    EXPECT_EQ(result.states[31].stk, open == u'[' ? 0xFFFFFFFFu : 0u);
    EXPECT_EQ(spell({result.tokens[32], result.tokens[33]}),
              open == u'(' ? "DEEP_PAREN 0, LP 1" : "DEEP_PAREN 0, LB 1");
    // The bracket past the limit starts over: the 32 before it are forgotten and it alone is on
    // the stack.
    EXPECT_EQ(result.states[33].parenDepth, 1);
    EXPECT_EQ(result.states[33].stk, open == u'[' ? 1u : 0u);
  }
  // Three closers for two openers: the surplus one leaves the depth at zero, or dump would show a
  // "(=" part.
  auto const closed = scan(u"(()))", false);
  EXPECT_EQ(closed.finalState(), "SAW_INDXNM IN_FILE");
}

TEST(ScannerState, ModelsAndMethods) {
  auto const model = scan(u"component c\n parameters\n end\nend", false);
  std::vector<int> indents;
  std::vector<std::u16string> cStates;
  for (auto const& state : model.states) {
    // Repeated values are folded, so the test pins the order of changes and not the token at which
    // each one happens.
    if (indents.empty() || indents.back() != state.indent) {
      indents.push_back(state.indent);
    }
    if (cStates.empty() || cStates.back() != State::cStateName(state.cState)) {
      cStates.push_back(State::cStateName(state.cState));
    }
  }
  EXPECT_EQ(indents, (std::vector<int>{1, 2, 1, 0}));
  EXPECT_EQ(cStates, (std::vector<std::u16string>{u"IN_MODEL", u"IN_FILE"}));

  auto const method = scan(u"component c\nfunction setup\nend\n", false);
  // Token 4 is "function" and token 8 its "end": the state is IN_METHOD after the first and back
  // to IN_MODEL after the second.
  EXPECT_EQ(dump(method.states[4]), "SAW_OPER IN_METHOD ENDs InFun=0x3  Indent=3 ");
  EXPECT_EQ(dump(method.states[8]), "SAW_OPER IN_MODEL ENDs InFun=0x3  Indent=2 ");

  // Comment lines keep the text at its beginning; a code-pad line does not.
  auto const commented = scan(u"% c\n%{\n%}\n...\n\ncomponent", false);
  // The last token is COMPONENT, so the state before it is the one to look at. The continuation
  // and the empty line above it keep AT_BEGINNING as well.
  EXPECT_EQ(State::cStateName(commented.states[commented.states.size() - 2].cState), std::u16string(u"AT_BEGINNING"));
  EXPECT_EQ(commented.states.back().cState, State::IN_MODEL);
  EXPECT_EQ(scan(u"%%\ncomponent", false).states[0].cState, State::IN_FILE);
}

// Blanks separate the names without any COMMA, unlike in square brackets. The "list" mark is still
// there after the second name (token 4) and gone after the EOL (token 5).
TEST(ScannerState, GlobalListsEndWithTheirLine) {
  auto const result = scan(u"global a b\nc", false);
  EXPECT_EQ(spell(result.tokens), "GLOBAL 6, WHITE 1, ID 1, WHITE 1, ID 1, EOL 1, ID 1");
  EXPECT_EQ(dump(result.states[4]), "SAW_INDXNM IN_FILE list");
  EXPECT_EQ(dump(result.states[5]), after_line);
}

// Command syntax, reached only through a state a caller sets.
TEST(Scanner, CommandWords) {
  struct WordCase {
    // Decides how words are read. Under NO_LS each word is DUAL; under V_LS a name is ID and other
    // words, such as "-z", are DUAL; under F_LS an option and the word after it are DUAL, and
    // names follow as ID.
    State::ListState list;
    std::u16string_view text;
    std::string_view tokens;
  };
  // Blanks inside parentheses or quotes don't split a word: "a(1, 2)" is one DUAL 7. A semicolon
  // ends the words even inside parentheses, as do a comma outside them and a line end, and what
  // follows is scanned as ordinary code. A continuation keeps the words going.
  for (auto const& c : std::vector<WordCase>{
           {State::NO_LS, u"on off;x", "DUAL 2, WHITE 1, DUAL 3, SEMI 1, ID 1, IEOL 0"},
           {State::NO_LS, u"a,b", "DUAL 1, COMMA 1, ID 1, IEOL 0"},
           {State::NO_LS, u"a\nb", "DUAL 1, EOL 1, ID 1, IEOL 0"},
           {State::NO_LS, u"a(1, 2) b", "DUAL 7, WHITE 1, DUAL 1, IEOL 0"},
           {State::NO_LS, u"x(;)", "DUAL 2, SEMI 1, RP 1, IEOL 0"},
           {State::NO_LS, u"'a b' c", "DUAL 5, WHITE 1, DUAL 1, IEOL 0"},
           {State::NO_LS, u"it''s 'it''s'", "DUAL 5, WHITE 1, DUAL 7, IEOL 0"},
           {State::NO_LS, u"'abc", "UNTERM 4, IEOL 0"},
           {State::NO_LS, u"(')", "DUAL 3, IEOL 0"},
           {State::NO_LS, u"x % c\ny", "DUAL 1, WHITE 1, COMMENT 3, EOL 1, ID 1, IEOL 0"},
           {State::NO_LS, u"a...\n b", "DUAL 1, DOTDOTDOT 3, CEOL 1, WHITE 1, DUAL 1, IEOL 0"},
           {State::V_LS, u"x y1 -z", "ID 1, WHITE 1, ID 2, WHITE 1, DUAL 2, IEOL 0"},
           {State::F_LS, u"-opt name other", "DUAL 4, WHITE 1, DUAL 4, WHITE 1, ID 5, IEOL 0"},
       }) {
    State start;
    // Both fields are needed: lState puts the scanner among the words, listState picks the rules
    // for them.
    start.lState = State::DUAL_ARG;
    start.listState = c.list;
    EXPECT_EQ(scan(c.text, true, &start).spelled(), c.tokens) << narrow(c.text);
  }

  // A closing square bracket after which a list follows starts the words.
  State listing;
  listing.listState = State::F_LS;
  auto const result = scan(u"[a b] c", true, &listing);
  EXPECT_EQ(result.spelled(), "LB 1, ID 1, WHITE 1, COMMA 0, ID 1, RB 1, WHITE 1, ID 1, IEOL 0");
  // Token 5 is the "]". It turns F_LS into V_LS, so the "c" after it comes out as ID and not DUAL.
  EXPECT_EQ(dump(result.states[5]), "DUAL_ARG IN_FILEV_LS");
}

TEST(Scanner, ResetStates) {
  std::unique_ptr<Tokenizer> const tokenizer(Tokenizer::create());
  EXPECT_EQ(dump(tokenizer->state()), "BEGIN_STMT AT_BEGINNING begin");
  tokenizer->reset();
  // Not the state of a new tokenizer: reset leaves the scanner inside the file and without
  // "begin", so the two can't be swapped.
  EXPECT_EQ(dump(tokenizer->state()), "SAW_OPER IN_FILE");

  std::u16string const text = u"a b\nc";
  tokenizer->setInput(text.data(), Tokenizer::checkedLength(text.size()), false);
  // Acts as if a "[" had been read before the text: depth 1 with a 1 bit. That is why the blank
  // below yields a COMMA and the line end an SEOL, though the text has no bracket.
  tokenizer->resetInBrackets();
  EXPECT_EQ(dump(tokenizer->state()), "SAW_OPER IN_FILE (=1  Stk=0x1 ");
  std::vector<LexToken> tokens;
  for (LexToken token = tokenizer->next(); token.kind != EMPTY; token = tokenizer->next()) {
    tokens.push_back(token);
  }
  EXPECT_EQ(spell(tokens), "ID 1, WHITE 1, COMMA 0, ID 1, SEOL 1, ID 1");
  // The tokenizer points into the caller's buffer, so the text must outlive the scan.
  EXPECT_TRUE(tokenizer->text() == text.data());
}

// A name is an ASCII letter followed by ASCII letters, digits or underscores, and an empty one is
// refused. isNbId doesn't exclude reserved words ("end" passes), so a caller who needs a free name
// must ask isReservedWord too. That test is exact in case and length.
TEST(Scanner, NamesAndReservedWords) {
  EXPECT_TRUE(Tokenizer::isNbId(u"a", 1));
  EXPECT_TRUE(Tokenizer::isNbId(u"a_1B", 4));
  EXPECT_TRUE(Tokenizer::isNbId(u"end", 3));
  EXPECT_FALSE(Tokenizer::isNbId(u"", 0));
  EXPECT_FALSE(Tokenizer::isNbId(u"_a", 2));
  EXPECT_FALSE(Tokenizer::isNbId(u"1a", 2));
  EXPECT_FALSE(Tokenizer::isNbId(u"a\u00e9", 2));
  EXPECT_FALSE(Tokenizer::isNbId(u"a-b", 3));

  EXPECT_TRUE(Tokenizer::isReservedWord(u"function", 8));
  EXPECT_TRUE(Tokenizer::isReservedWord(u"pre", 3));
  EXPECT_TRUE(Tokenizer::isReservedWord(u"intermediates", 13));
  EXPECT_FALSE(Tokenizer::isReservedWord(u"End", 3));
  EXPECT_FALSE(Tokenizer::isReservedWord(u"value", 5));
  EXPECT_FALSE(Tokenizer::isReservedWord(u"functions", 9));
}

// Every reserved word scans as its kind, and only the exact word does: the
// scanner's quick test before the lookup must not lose one.
TEST(Scanner, EveryReservedWordScansAsItsKind) {
  // Relies on the reserved words lying together in Kind from FUNCTION to IMPORT_; a word added
  // outside that range would go untested.
  for (std::size_t k = FUNCTION; k <= IMPORT_; ++k) {
    Kind const kind = Kind(k);
    if (kind == NESTED) {
      continue;  // spelled "function" too
    }
    std::u16string const word = kind_image(kind);
    // For "if" the text is "x = 1; if xif if_". Token 7 is the word at a statement start, token 9
    // the word with a letter before it, and the last token the word with an underscore after it;
    // both longer ones must be plain names.
    auto const result = scan(u"x = 1; " + word + u" x" + word + u" " + word + u"_", false);
    ASSERT_GE(result.tokens.size(), 8u);
    EXPECT_EQ(result.tokens[7].kind, kind) << narrow(word);
    EXPECT_EQ(result.tokens[9].kind, ID) << narrow(word);
    EXPECT_EQ(result.tokens.back().kind, ID) << narrow(word);
  }
}

TEST(Scanner, StatusWordTellsPlainCode) {
  struct PlainCase {
    std::u16string_view text;
    bool plain;
  };
  for (auto const& c : std::vector<PlainCase>{
           {u"x = 1;", true},
           {u"x = \u00e9", true},  // a bad character is still plain code
           {u"function f", false},
           {u"y = 1e", false},
           {u"% a comment alone", false},
       }) {
    std::unique_ptr<Tokenizer> const tokenizer(Tokenizer::create());
    std::vector<LexToken> out(64);
    State state;
    // Starts as the opposite of the expected answer, so the row fails if tokenize never writes the
    // flag.
    bool plain = !c.plain;
    ASSERT_GT(tokenizer->tokenize(out.data(), out.size(), state, c.text.data(), c.text.size(), &plain), 0);
    EXPECT_EQ(plain, c.plain) << narrow(c.text);
  }
}

TEST(Tokenize, EmptyTextEndsItsLineWhateverTheState) {
  struct EmptyCase {
    std::uint8_t depth;
    std::uint32_t stk;
    std::string_view tokens;
    std::uint8_t depthAfter;
  };
  // With depth 1 the stack bit decides: 1, a square bracket, gives SEOL and stays open; 0, a
  // parenthesis, gives EOLERR and IEOL and is dropped.
  for (auto const& c :
       std::vector<EmptyCase>{{0, 0, "IEOL 0", 0}, {1, 1, "SEOL 0", 1}, {1, 0, "EOLERR 0, IEOL 0", 0}}) {
    std::unique_ptr<Tokenizer> const tokenizer(Tokenizer::create());
    LexToken out[4];
    State state;  // the begin flag is set, yet the line end comes
    state.parenDepth = c.depth;
    state.stk = c.stk;
    // A null text is accepted with length 0. Four is the least capacity that scans at all.
    long const count = tokenizer->tokenize(out, 4, state, nullptr, 0, nullptr);
    ASSERT_GT(count, 0);
    EXPECT_EQ(spell({out, out + count}), c.tokens);
    EXPECT_EQ(state.parenDepth, c.depthAfter);
  }
}

// The counts follow one rule: another batch starts while the tokens written plus 3 are fewer than
// the capacity. Capacity 4 allows one batch (0 + 3 < 4, but not 1 + 3 < 4), capacity 5 allows two,
// capacity 3 none. If the scan then stands at a line start the count is returned, otherwise -1.
TEST(Tokenize, StopsForCapacityOnlyAtALineStart) {
  std::u16string const text = u"ab\ncd\n";
  std::unique_ptr<Tokenizer> const tokenizer(Tokenizer::create());
  std::vector<LexToken> out(8);

  // Room for one batch: "ab" ends no line, so nothing is given back.
  State state;
  state.indent = 5;
  bool plain = true;
  EXPECT_EQ(tokenizer->tokenize(out.data(), 4, state, text.data(), text.size(), &plain), -1);
  // A result of -1 leaves the state and the flag as the caller passed them, so the same text can
  // be tried again with more room.
  EXPECT_EQ(state.indent, 5);
  EXPECT_TRUE(plain);

  // Room for two: "ab" and its line end, and the scan can go on from there.
  state = State{};
  ASSERT_EQ(tokenizer->tokenize(out.data(), 5, state, text.data(), text.size(), &plain), 2);
  EXPECT_EQ(spell({out.begin(), out.begin() + 2}), "ID 2, EOL 1");
  // Goes on 3 units later, the lengths of the two tokens (2 + 1), with the state the first call
  // left.
  EXPECT_EQ(tokenizer->tokenize(out.data(), 5, state, text.data() + 3, text.size() - 3, &plain), 2);
  EXPECT_EQ(spell({out.begin(), out.begin() + 2}), "ID 2, EOL 1");

  // Capacity 3 scans nothing: the state is given back as it came.
  state = State{};
  EXPECT_EQ(tokenizer->tokenize(out.data(), 3, state, text.data(), text.size(), nullptr), 0);
  EXPECT_EQ(state, State{});
  // Without the flag the text isn't at a line start, so the same call that gave 0 now gives -1.
  state.clear(State::BEGIN);
  EXPECT_EQ(tokenizer->tokenize(out.data(), 3, state, text.data(), text.size(), nullptr), -1);

  // A batch of three may begin while three places are left: at most
  // capacity - 1 tokens are written.
  std::u16string const line = u"f(x % c\n";
  // Filled with a token the scan doesn't produce, so a write into the last place would show. After
  // four tokens, 4 + 3 < 8 lets one more batch begin, and it adds COMMENT, EOLERR and EOL for 7.
  std::vector<LexToken> wide(8, LexToken{99, DEEP_STMT});
  state = State{};
  EXPECT_EQ(tokenizer->tokenize(wide.data(), 8, state, line.data(), line.size(), nullptr), 7);
  EXPECT_EQ(spell({wide.begin(), wide.begin() + 7}), "ID 1, LP 1, ID 1, WHITE 1, COMMENT 3, EOLERR 0, EOL 1");
  EXPECT_EQ(wide[7], (LexToken{99, DEEP_STMT}));

  // Afterwards next needs a text of its own.
  EXPECT_EQ(tokenizer->next(), LexToken::INVALID_TOKEN);
}

TEST(Tokenize, RefusesTextsOf2To31UnitsBeforeReadingThem) {
  std::unique_ptr<Tokenizer> const tokenizer(Tokenizer::create());
  // One unit behind a claimed length of 2 to the 31: the length has to be refused before any
  // access, or the scan would run off the array.
  char16_t const small[1] = {u'x'};
  LexToken out[8];
  State state;
  state.indent = 3;
  std::size_t const too_long = std::size_t{1} << 31;
  try {
    tokenizer->tokenize(out, 8, state, small, too_long, nullptr);
    FAIL() << "no exception";
  } catch (qdf::MessageException const& e) {
    EXPECT_EQ(e.message().id(), "quadrel:veltrix:compiler:core:parse:TextTooLong");
    EXPECT_EQ(e.message().arguments(), (std::vector<catalog_core::MsgArgument>{static_cast<long>(too_long)}));
  }
  EXPECT_EQ(state.indent, 3);
  EXPECT_THROW(tokenizer->setInput(small, -1, false), qdf::MessageException);
  EXPECT_THROW(Tokenizer::checkedLength(too_long), qdf::MessageException);
  // The greatest accepted length is the greatest 32-bit signed value.
  EXPECT_EQ(Tokenizer::checkedLength(too_long - 1), 0x7FFFFFFF);
}

// The line and column of every position, counted afresh from the text start.
std::vector<qdf::LineColumn> positions_from_start(std::u16string const& text) {
  std::vector<qdf::LineColumn> answers;
  for (std::size_t offset = 0; offset <= text.size(); ++offset) {
    std::unique_ptr<Tokenizer> const tokenizer(Tokenizer::create());
    tokenizer->setInput(text.data(), Tokenizer::checkedLength(text.size()), false);
    answers.push_back(tokenizer->lineColumn(offset));
  }
  return answers;
}

TEST(LineColumn, CountsLinesEndedByLfCrAndCrLf) {
  std::u16string const text = u"ab\ncd\r\nef\rg\r\rh\vi";
  auto const answers = positions_from_start(text);
  // Line and column both count from 0. The 16 units have 17 positions, as the end of the text can
  // be asked for too.
  std::vector<qdf::LineColumn> const expected{
      {0, 0}, {0, 1}, {0, 2},          // a b LF
      {1, 0}, {1, 1}, {1, 2}, {1, 3},  // c d CR LF: both on the line they end
      {2, 0}, {2, 1}, {2, 2},          // e f CR
      {3, 0}, {3, 1},                  // g CR
      {4, 0},                          // CR
      {5, 0}, {5, 1}, {5, 2}, {5, 3},  // h VT i: VT ends no line here
  };
  EXPECT_EQ(answers, expected);
}

TEST(LineColumn, AnswersInAnyOrderAndAcrossASplitCrLf) {
  std::u16string const text = u"x\r\ny = 1;\r\n\r\nz\rw\n";
  auto const expected = positions_from_start(text);
  std::unique_ptr<Tokenizer> const tokenizer(Tokenizer::create());
  tokenizer->setInput(text.data(), Tokenizer::checkedLength(text.size()), false);
  for (std::size_t offset = 0; offset <= text.size(); ++offset) {
    EXPECT_EQ(tokenizer->lineColumn(offset), expected[offset]) << "increasing, " << offset;
  }
  // The offset is unsigned, so it is tested before it is lowered: the body sees text.size() first
  // and 0 last, with no wrap-around.
  for (std::size_t offset = text.size() + 1; offset-- > 0;) {
    EXPECT_EQ(tokenizer->lineColumn(offset), expected[offset]) << "decreasing, " << offset;
  }
  // Stopping between CR and LF, then going on past the LF.
  for (std::size_t const offset : {std::size_t{2}, std::size_t{3}, std::size_t{11}, std::size_t{12}, std::size_t{13},
                                   std::size_t{2}, std::size_t{14}}) {
    EXPECT_EQ(tokenizer->lineColumn(offset), expected[offset]) << "split, " << offset;
  }
  // A new text starts counting again.
  tokenizer->setInput(text.data() + 3, Tokenizer::checkedLength(text.size() - 3), false);
  EXPECT_EQ(tokenizer->lineColumn(0), qdf::LineColumn(0, 0));
}

}  // namespace
}  // namespace veltrix::compiler::core
