/*
 * Exercises the functions that parse a single expression, statement, clause or annotation from a
 * short text. Such a text is placed inside a wrapper before parsing, and this decides what a
 * failure looks like: some functions replace it with an unlocated diagnostic that quotes the
 * snippet, others let the located error through. The tests pin down which of the two applies and
 * whose lines the position counts. They also cover multiple items in one text, the choice of
 * builder, non-ASCII input and parallel use.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>
#include <veltrix/compiler/core/parser/ast/build/ReferenceSnippets.hpp>
#include <veltrix/compiler/core/parser/ast/build/Snippets.hpp>

#include "parser/ast/build/BuildHelpers.hpp"
#include "parser/ast/build/SnippetHelpers.hpp"

namespace {

using namespace build_test;
using snippet_test::expect_unlocated;

std::vector<std::string> texts_of(std::vector<Expr> const& exprs) {
  std::vector<std::string> texts;
  for (Expr const& expr : exprs) texts.push_back(text_of(expr));
  return texts;
}

TEST(Snippets, OneExpressionPerTextAndEveryExpressionOfOneText) {
  // The singular function refuses a second expression and quotes the whole text, newline included.
  // An empty text is refused too, while the plural function below returns an empty list for it.
  expect_unlocated([] { str_to_astexpr("a == 1\nb == 2"); }, "InvalidExpressionSyntax",
                   std::u16string(u"a == 1\nb == 2"));
  expect_unlocated([] { str_to_astexpr(""); }, "InvalidExpressionSyntax", std::u16string());
  EXPECT_EQ(text_of(str_to_astexpr(u"x == 1 % note")), "x == 1");

  struct Case {
    char const* text;
    std::vector<std::string> exprs;
  };
  for (Case const& c : {Case{"a == 1\nb == 2\n", {"a == 1", "b == 2"}}, Case{"a\nb", {"a", "b"}},
                        Case{"x == 1 % note", {"x == 1"}}, Case{"", {}}, Case{"% only a note", {}}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(texts_of(str_to_astexprs(std::string(c.text))), c.exprs);
  }
}

TEST(Snippets, AnAssertionIsAnItemButNoExpression) {
  char const* const assertion = "assert(x > 0)";
  expect_unlocated([&] { str_to_astexpr(assertion); }, "AssertionNotExpression", std::u16string(u"assert(x > 0)"));
  // One assertion spoils the whole text, even after a valid expression, and the diagnostic quotes
  // all of it.
  expect_unlocated([&] { str_to_astexprs("a == 1\nassert(x > 0)"); }, "AssertionNotExpression",
                   std::u16string(u"a == 1\nassert(x > 0)"));
  // Equation items admit both kinds, so the same assertion is accepted here and a comparison is
  // held as an expression.
  EXPECT_EQ(str_to_asteqnitem(assertion).id(), EqnItem::index_of<EqnAssertion>);
  EXPECT_EQ(str_to_asteqnitem(u"a == 1", plain_builder()).id(), EqnItem::index_of<Expr>);
}

TEST(Snippets, ListsNameAllTheirTextsOrTheAssertionAlone) {
  // For a syntax error the list's texts are quoted joined by a comma and a space, so "a" and "b )"
  // appear as "a, b )", although only the second is wrong.
  expect_unlocated(
      [] {
        strs_to_astexprs(std::vector<std::string>{"a", "b )"});
      },
      "InvalidExpressionSyntax", std::u16string(u"a, b )"));
  // Each text must hold exactly one expression. The newline in the second one would give two, so
  // the list is refused rather than returned with three entries.
  expect_unlocated(
      [] {
        strs_to_astexprs(std::vector<std::string>{"a", "b\nc"});
      },
      "InvalidExpressionSyntax", std::u16string(u"a, b\nc"));
  expect_unlocated(
      [] {
        strs_to_astexprs(std::vector<std::string>{"a", "assert(x > 0)"});
      },
      "AssertionNotExpression", std::u16string(u"assert(x > 0)"));
  EXPECT_EQ(texts_of(strs_to_astexprs(std::vector<std::u16string>{u"a + 1", u"b"})),
            (std::vector<std::string>{"a + 1", "b"}));
  EXPECT_TRUE(strs_to_astexprs(std::vector<std::string>{}).empty());
}

// A syntax error of str_to_astexprs is located in the snippet's own lines;
// one before the snippet (the text closes the section at once) counts as its
// first line.
TEST(Snippets, SyntaxErrorsOfTextsAreCountedInTheirLines) {
  struct Case {
    char const* text;
    unsigned long line;
    unsigned long column;
  };
  for (Case const& c : {Case{"a == )", 0, 5}, Case{"x == 1\ny == 2\na == )", 2, 5}, Case{"  b + )", 0, 6}}) {
    SCOPED_TRACE(c.text);
    std::optional<qdf::LocationException> const failure = located_failure([&] { str_to_astexprs(c.text); });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->location().lineColumn().line(), c.line);
    EXPECT_EQ(failure->location().lineColumn().column(), c.column);
    EXPECT_TRUE(failure->location().fileName().empty());
  }
}

TEST(Snippets, StatementsAndClausesTakeTheFirstOrNameTheSnippet) {
  // Further items after the first are parsed but ignored: the result equals that of a text with
  // the first item alone.
  EXPECT_EQ(str_to_astthrough("i : a.i -> b.i\nj : b.j -> a.j"), str_to_astthrough(u"i : a.i -> b.i"));
  EXPECT_EQ(str_to_astconnection("connect(a, b)\nconnect(c, d)"),
            str_to_astconnection(u"connect(a, b)", plain_builder()));
  EXPECT_EQ(str_to_whenclause("when a > 1\n  x = 1\nend\nwhen b\nend"),
            str_to_whenclause(u"when a > 1\n  x = 1\nend", plain_builder()));

  // The actions are stored as std::function because each lambda has its own type and the functions
  // they call return different ones; the results are discarded.
  struct Case {
    std::function<void()> run;
    char const* diagnostic;
    std::u16string snippet;
  };
  // When clauses share InvalidConnectionSyntax with connections, and both annotation functions
  // share InvalidAnnotationSyntax. A text starting with end closes the wrapper's section and opens
  // another one, so its items land where the function does not look for them. The parameter
  // declaration is quoted in its joined form, with x and 1 linked by "=".
  Case const cases[] = {
      {[] { str_to_astthrough("i : a.i ->"); }, "InvalidThroughSyntax", u"i : a.i ->"},
      {[] { str_to_astconnection("connect(a"); }, "InvalidConnectionSyntax", u"connect(a"},
      {[] { str_to_whenclause("when )"); }, "InvalidConnectionSyntax", u"when )"},
      {[] { str_to_ivpair("x = "); }, "InvalidAnnotationSyntax", u"x = "},
      {[] { str_to_annotation(u"x : = 1"); }, "InvalidAnnotationSyntax", u"x : = 1"},
      // Sections that hold no item of the kind asked for.
      {[] { str_to_astthrough(""); }, "InvalidThroughSyntax", u""},
      {[] { str_to_astthrough("end\n  branches\n    i : a.i -> b.i"); }, "InvalidThroughSyntax",
       u"end\n  branches\n    i : a.i -> b.i"},
      {[] { str_to_astconnection("% a comment"); }, "InvalidConnectionSyntax", u"% a comment"},
      {[] { str_to_whenclause(""); }, "InvalidConnectionSyntax", u""},
      {[] { str_to_ivpair("[a] : x = 1"); }, "InvalidAnnotationSyntax", u"[a] : x = 1"},
      {[] { str_to_annotation("x = 1"); }, "InvalidAnnotationSyntax", u"x = 1"},
      {[] { str_to_IdListValuePair("end\n  variables\n    x", "1"); }, "InvalidExpressionSyntax",
       u"end\n  variables\n    x=1"},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(tk::utf::utf16_to_utf8(c.snippet));
    expect_unlocated(c.run, c.diagnostic, c.snippet);
  }
}

TEST(Snippets, AnnotationsOfBothKinds) {
  // Each function takes the first item of its own kind and skips the other kind: here [a] : x = 1
  // is passed over and Color = 2 is taken, while str_to_annotation below does the reverse.
  IdentValuePair const pair = str_to_ivpair("[a] : x = 1\nColor = 2\nSize = 3");
  EXPECT_EQ(tk::utf::utf16_to_utf8(pair.string()), tk::utf::utf16_to_utf8(str_to_ivpair(u"Color = 2").string()));
  EXPECT_EQ(tk::utf::utf16_to_utf8(str_to_annotation("Color = 2\n[a] : x = 1\n[b] : y = 2").string(0, 0)),
            tk::utf::utf16_to_utf8(str_to_annotation(u"[a] : x = 1").string(0, 0)));
}

// The declaration is the two texts joined by "=" and ended by ";", as they
// are; a value that ends the declaration itself leaves the wrapper's ";" to
// an empty one.
TEST(Snippets, ParameterDeclarationsJoinTheirTexts) {
  IdListValuePair const pair = str_to_IdListValuePair("[a, ~]", "[1 2]", converting_builder());
  ASSERT_EQ(pair.ids().size(), 2u);
  EXPECT_EQ(tk::utf::utf16_to_utf8(to_string(pair.ids()[0])), "a");
  EXPECT_EQ(text_of(pair.value()), "[1, 2]");
  // Positions of declarations count the wrapper's lines: the text starts on its third line, which
  // is number 2 from 0.
  EXPECT_EQ(pair.location().lineColumn().line(), 2u);

  // The semicolon inside the value ends the declaration early, so the wrapper holds x=1 followed
  // by a second declaration for y, and the first one is returned.
  IdListValuePair const first = str_to_IdListValuePair(u"x", u"1;\n    y = 2");
  EXPECT_EQ(text_of(first.value()), "1");

  // A syntax error is the parser's, in the wrapper: "x=1 +;" on line 3.
  std::optional<qdf::LocationException> const failure =
      located_failure([] { str_to_IdListValuePair(u"x", u"1 +", plain_builder()); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->location().lineColumn().line(), 2u);
}

TEST(Snippets, BaseClassNamesPassSyntaxErrorsInTheWrapper) {
  EXPECT_EQ(tk::utf::utf16_to_utf8(str_to_astname("a.b.C").string()), "a.b.C");
  ClassInitializer const initializer = str_to_classinitializer(u"Base(k = 1)", plain_builder());
  EXPECT_EQ(tk::utf::utf16_to_utf8(initializer.name().string()), "Base");

  // The error at the snippet's column 3 (from 0) is at 21 of line 1.
  std::optional<qdf::LocationException> const failure = located_failure([] { str_to_astname("a.b)"); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->location().lineColumn().line(), 0u);
  EXPECT_EQ(failure->location().lineColumn().column(), 3u + 18u);
  // The message comes from the parser's own component and is not replaced by a diagnostic that
  // quotes the snippet, as happens with str_to_astexpr.
  EXPECT_NE(failure->message().id().find(":parse:"), std::string::npos) << failure->message().id();
}

TEST(Snippets, FileNamesAndBuilderDiagnosticsReachTheCaller) {
  EXPECT_EQ(expr_location(str_to_astexpr_with_dummy_filename("x + 1")).fileName(), qdf::FileName(u"dummy.vlx"));
  EXPECT_TRUE(expr_location(str_to_astexpr("x + 1")).fileName().empty());

  // Also str_to_astexprs leaves the builder's lines in the wrapper.
  std::function<void()> const builds[] = {[] { str_to_astexpr("internal_value_ref__(1)"); },
                                          [] { str_to_astexprs("internal_value_ref__(1)"); }};
  for (std::function<void()> const& build : builds) {
    std::optional<qdf::LocationException> const failure = located_failure(build);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->message().id(), "quadrel:veltrix:compiler:core:ast:InvalidValueRefSyntax");
    EXPECT_EQ(failure->location().lineColumn().line(), 2u);
    EXPECT_EQ(failure->location().lineColumn().column(), 0u);
  }
}

TEST(Snippets, TheCallersBuilderConvertsValues) {
  std::string const value = "concrete_value__('double', 'm', 2, 1, 1, 5)";
  // Only a builder with a converter turns the call into a value; the overload without a builder
  // argument leaves it a variable.
  EXPECT_EQ(str_to_astexpr(value, converting_builder()).id(), Expr::index_of<ConcreteValueExpr>);
  EXPECT_EQ(str_to_astexpr(value).id(), Expr::index_of<Variable>);
  EXPECT_EQ(str_to_asteqnitem(value, converting_builder()).get<Expr>().id(), Expr::index_of<ConcreteValueExpr>);
}

// Every ASCII overload refuses a byte of 128 or above before parsing,
// naming the bytes given; lists stop at the first such text.
TEST(Snippets, AsciiOverloadsRefuseOtherBytes) {
  std::string const bad = "\xC3\xA9";
  // The two bytes are escaped one by one, not decoded as a single character.
  std::string const named = "parsing non-ASCII std::string: \\u00c3\\u00a9";
  // The list and the declaration pair contain "a )" and "x )", which would be syntax errors if
  // parsing came first. The message must still name the non-ASCII text, and in the list it must
  // not mention the later byte FF.
  std::function<void()> const calls[] = {
      [&] { str_to_astname(bad); },
      [&] { str_to_asteqnitem(bad, plain_builder()); },
      [&] { str_to_asteqnitem(bad); },
      [&] { str_to_astexpr(bad, plain_builder()); },
      [&] { str_to_astexpr(bad); },
      [&] { str_to_astexpr_with_dummy_filename(bad); },
      [&] {
        strs_to_astexprs(std::vector<std::string>{"a )", bad, "\xFF"});
      },
      [&] { str_to_astexprs(bad); },
      [&] { str_to_astthrough(bad); },
      [&] { str_to_astconnection(bad); },
      [&] { str_to_whenclause(bad); },
      [&] { str_to_IdListValuePair("x )", bad, plain_builder()); },
      [&] { str_to_IdListValuePair(bad, "1"); },
      [&] { str_to_ivpair(bad); },
      [&] { str_to_annotation(bad); },
      [&] { str_to_objectref(bad); },
      [&] { str_to_valueref(bad); },
  };
  for (std::size_t i = 0; i < std::size(calls); ++i) {
    SCOPED_TRACE(i);
    try {
      calls[i]();
      ADD_FAILURE() << "accepted";
    } catch (std::logic_error const& refused) {
      EXPECT_EQ(std::string(refused.what()), named);
    }
  }
}

// The parsers keep no state: threads share one builder and get what one
// thread alone gets.
TEST(Snippets, ThreadsParseAtOnceWithOneBuilder) {
  ASTBuilder const& shared = converting_builder();
  std::string const value = "concrete_value__('double', 'm', 2, 1, 1, 5) + a(2).b";
  // The expected results are made on this thread before any other starts, and the threads only
  // read them.
  Expr const expr = str_to_astexpr(value, shared);
  Through const through = str_to_astthrough(u"i : a.i -> b.i", shared);
  ValueRef const ref = str_to_valueref("a(3).b", "c");
  std::vector<std::thread> threads;
  // Each thread counts its successful rounds in an element of its own, so no lock is needed, and
  // the vector keeps its size while they run.
  std::vector<int> agreed(8, 0);
  // The index is captured by value because the loop changes it while earlier threads are already
  // running.
  for (std::size_t t = 0; t < agreed.size(); ++t)
    threads.emplace_back([&, t] {
      for (int round = 0; round < 50; ++round) {
        bool same = str_to_astexpr(value, shared) == expr && str_to_astthrough(u"i : a.i -> b.i", shared) == through &&
                    str_to_valueref("a(3).b", "c") == ref && str_to_astexprs("x == 1\ny == 2").size() == 2;
        // A failing parse in every round checks that an error leaves nothing behind that would
        // disturb the next round. It must be caught here, since an exception that escapes a thread
        // ends the program.
        try {
          str_to_whenclause("when )");
          same = false;
        } catch (qdf::MessageException const&) {
        }
        agreed[t] += same ? 1 : 0;
      }
    });
  // The counts may be read only after all threads have been joined; each of the eight must then
  // show 50 matching rounds.
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(agreed, std::vector<int>(8, 50));
}

}  // namespace
