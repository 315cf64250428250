/*
 * Checks the translation between unique paths and the expressions that spell them, in both
 * directions, along with matrices of paths and the stream form of single elements. Valid paths go
 * through to_expr, are compared as text and come back through to_unique_path. Refused spellings
 * run inside expect_invalid, which demands one particular located diagnostic whose argument is the
 * place of the fault. The helper written assembles expressions by hand, so that odd names,
 * subscripts and tails can reach the conversion. The tests share no mutable state and need no
 * order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <tk/i18n.hpp>
#include <veltrix/compiler/core/parser/ast/AstDiagnostics.hpp>
#include <veltrix/compiler/core/parser/ast/ExprPrinter.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/NamePrinter.hpp>
#include <veltrix/compiler/core/parser/ast/UniquePathConversions.hpp>

#include "AstHelpers.hpp"

namespace ast_test {
namespace {

// 2^64 - 1, the top of std::uint64_t. The next number, 18446744073709551616, appears below as an
// index that must be refused.
constexpr std::uint64_t largest = 18446744073709551615u;

// The size check comes first so that b[i] stays in range; a path and its own prefix therefore
// count as different.
bool same_path(UniquePath const& a, UniquePath const& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!(a[i] == b[i])) return false;
  return true;
}

UniquePathElement base() { return BaseClassPathElement(); }
UniquePathElement member(std::uint64_t n) { return MemberPathElement(n); }
UniquePathElement arraymember(std::uint64_t a, std::uint64_t b) { return ArrayMemberPathElement(a, b); }

std::vector<Subscript> numbers(std::vector<char const*> const& texts) {
  std::vector<Subscript> subs;
  for (char const* text : texts) subs.emplace_back(number(text));
  return subs;
}

using Subs = boost::optional<std::vector<Subscript>>;

// The written name `leading` components, then `name` with `tail`, located at
// span(2, 4, 1), whose location prints as m.vlx:3.
Expr written(std::vector<std::pair<char const*, Subs>> const& leading, char const* name, Subs const& tail,
             std::vector<NamedArgument> const& named = {}) {
  IdSubsPath path;
  for (auto const& [id, subs] : leading) {
    // Absent subscripts leave parens empty, while an empty list gives present parentheses with
    // nothing inside, so "base" and "base()" stay distinct as leading components.
    boost::optional<ParenSubs> parens;
    if (subs) parens = ParenSubs(*subs, qdf::Range());
    path.push_back(IdParenSubs(Ident(qdf::NbId(id), qdf::Range()), parens));
  }
  boost::optional<Arguments> args;
  // Named arguments alone are enough to create a tail, with an empty positional list. With
  // neither, the tail stays absent, which is how "member" differs from "member()".
  if (tail || !named.empty()) args = Arguments(tail.value_or(std::vector<Subscript>()), named, qdf::Range());
  return Variable(Ident(qdf::NbId(name), qdf::Range()), path, args, span(2, 4, 1));
}

// Passes only when convert raises a LocationException with this id and where as its sole argument.
// Another exception type is not caught here and fails the calling test.
void expect_invalid(std::function<void()> const& convert, char16_t const* where) {
  try {
    convert();
    ADD_FAILURE() << "converted";
  } catch (qdf::LocationException const& e) {
    EXPECT_EQ(e.message().id(), "quadrel:veltrix:compiler:core:ast:InvalidFullPathVariableSyntax");
    // A fatal check, since the next line reads element 0.
    ASSERT_EQ(e.message().arguments().size(), 1u);
    EXPECT_EQ(std::get<std::u16string>(e.message().arguments()[0]), where);
  }
}

TEST(UniquePathConversions, PathsRoundTripThroughTheirWrittenNames) {
  struct Case {
    std::initializer_list<UniquePathElement> steps;
    char16_t const* text;
  };
  // The last three rows probe the index range. 9007199254740993 is 2^53 + 1, which a double cannot
  // hold, so an index that passed through a double would come back as a different number.
  Case const cases[] = {
      {{member(3), arraymember(1, 2), base()}, u"member(3).arraymember(1, 2).base"},
      {{base(), member(4)}, u"base.member(4)"},
      {{base()}, u"base"},
      {{member(7)}, u"member(7)"},
      {{member(0), arraymember(0, largest)}, u"member(0).arraymember(0, 18446744073709551615)"},
      {{member(largest)}, u"member(18446744073709551615)"},
      {{member(9007199254740993u)}, u"member(9007199254740993)"},
  };
  for (Case const& c : cases) {
    UniquePath const path(c.steps);
    Expr const expr = to_expr(path);
    EXPECT_EQ(to_string(expr), c.text);
    EXPECT_TRUE(same_path(to_unique_path(expr), path)) << tk::i18n::to_string(c.text);
  }
  // An expression made from a path has no source position, and a base step is written without
  // parentheses, so its variable has no tail.
  EXPECT_TRUE(expr_location(to_expr(UniquePath{base()})) == qdf::Location());
  EXPECT_FALSE(to_expr(UniquePath{base()}).get<Variable>().tail());
}

TEST(UniquePathConversions, OtherNumberTextsThatAreWholeNumbers) {
  struct Case {
    char const* text;
    std::uint64_t index;
  };
  // The value decides, not the spelling: a zero fraction, an exponent, a negative zero and leading
  // zeros all give whole indices, and "007" is read as decimal 7.
  for (Case const& c : {Case{"3.0", 3}, Case{"1e3", 1000}, Case{"-0", 0}, Case{"007", 7}}) {
    UniquePath const path = to_unique_path(written({}, "member", numbers({c.text})));
    EXPECT_TRUE(same_path(path, UniquePath{member(c.index)})) << c.text;
  }
}

TEST(UniquePathConversions, MisspelledPathsAreDiagnosedAtTheVariable) {
  Subs const none;
  Subs const empty = std::vector<Subscript>();
  struct Case {
    char const* what;
    Expr expr;
  };
  // The last four rows end in a correct base, so their fault lies in the leading component. 1e30
  // is whole but exceeds 2^64 - 1, about 1.8e19, and is refused like 2^64 itself.
  Case const cases[] = {
      {"member(1.5)", written({}, "member", numbers({"1.5"}))},
      {"member(-1)", written({}, "member", numbers({"-1"}))},
      {"member(x)", written({}, "member", std::vector<Subscript>{Subscript(variable("x"))})},
      {"member(:)", written({}, "member", std::vector<Subscript>{Subscript(Subscript::COLON, qdf::Location())})},
      {"member(1, 2)", written({}, "member", numbers({"1", "2"}))},
      {"member(2^64)", written({}, "member", numbers({"18446744073709551616"}))},
      {"member(1e30)", written({}, "member", numbers({"1e30"}))},
      {"member", written({}, "member", none)},
      {"member()", written({}, "member", empty)},
      {"arraymember(1)", written({}, "arraymember", numbers({"1"}))},
      {"arraymember(1, 0.5)", written({}, "arraymember", numbers({"1", "0.5"}))},
      {"base(1)", written({}, "base", numbers({"1"}))},
      {"base()", written({}, "base", empty)},
      {"member(1, n = 2)", written({}, "member", numbers({"1"}), {NamedArgument(variable("n"), number("2"))})},
      {"other", written({}, "other", none)},
      {"other.base", written({{"other", none}}, "base", none)},
      {"base().base", written({{"base", empty}}, "base", none)},
      {"member.base", written({{"member", none}}, "base", none)},
      {"arraymember(1, 2, 3).base", written({{"arraymember", numbers({"1", "2", "3"})}}, "base", none)},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    expect_invalid([&] { to_unique_path(c.expr); }, u"m.vlx:3");
  }
}

TEST(UniquePathConversions, OnlyVariablesSpellPaths) {
  expect_invalid([] { to_unique_path(number("1", span(5, 0, 1))); }, u"m.vlx:6");
}

TEST(UniquePathConversions, PathListsFromOneRowMatrices) {
  // A matrix without rows is an empty list of paths, not an error.
  EXPECT_TRUE(to_unique_paths(MatrixExpr({}, span(0, 0, 2))).empty());

  Expr const first = to_expr(UniquePath{member(1)});
  Expr const second = to_expr(UniquePath{base(), arraymember(2, 3)});
  std::vector<UniquePath> const paths = to_unique_paths(MatrixExpr({{first, second}}, span(0, 0, 9)));
  ASSERT_EQ(paths.size(), 2u);
  EXPECT_TRUE(same_path(paths[0], UniquePath{member(1)}));
  EXPECT_TRUE(same_path(paths[1], UniquePath{base(), arraymember(2, 3)}));

  // An expression that is not a matrix counts as a list of one path.
  std::vector<UniquePath> const single = to_unique_paths(first);
  ASSERT_EQ(single.size(), 1u);
  EXPECT_TRUE(same_path(single[0], UniquePath{member(1)}));

  expect_invalid([&] { to_unique_paths(MatrixExpr({{first}, {second}}, span(7, 0, 9))); }, u"m.vlx:8");
  expect_invalid(
      [&] {
        to_unique_paths(MatrixExpr({{first, number("1", span(4, 0, 1))}}, span(7, 0, 9)));
      },
      u"m.vlx:5");
}

TEST(UniquePathConversions, StreamFormHasNoBlanks) {
  struct Case {
    UniquePathElement step;
    char const* text;
  };
  Case const cases[] = {
      {base(), "base"},
      {member(7), "member(7)"},
      {arraymember(1, 2), "arraymember(1,2)"},
      {member(largest), "member(18446744073709551615)"},
  };
  for (Case const& c : cases) {
    std::ostringstream out;
    out << c.step;
    EXPECT_EQ(out.str(), c.text);
  }
  std::ostringstream direct;
  // The three concrete element types can be streamed without first becoming a UniquePathElement,
  // and nothing is put between them.
  direct << ArrayMemberPathElement(1, 2) << MemberPathElement(3) << BaseClassPathElement();
  EXPECT_EQ(direct.str(), "arraymember(1,2)member(3)base");
  // The expression printer does put a blank after the comma, so the two text forms are not
  // interchangeable.
  EXPECT_EQ(to_string(to_expr(UniquePath{arraymember(1, 2)})), u"arraymember(1, 2)");
}

}  // namespace
}  // namespace ast_test
