/*
 * Checks the conversions between variables, dotted identifier paths and component paths whose
 * parts may carry subscripts. Plain names must survive the way there and back, while subscripts
 * turn into call arguments at the end of a path and are lost in a bare identifier path. Results
 * are checked through their structure, their ranges and their printed text.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <veltrix/compiler/core/parser/ast/CallConversions.hpp>
#include <veltrix/compiler/core/parser/ast/ExprPrinter.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/ReferenceConversions.hpp>

#include "AstHelpers.hpp"

namespace ast_test {
namespace {

// Without subs the component is a bare name. Passing an empty ParenSubs is different, as it prints
// as a().
IdParenSubs component(char const* name, boost::optional<ParenSubs> subs = boost::none) {
  return IdParenSubs(Ident(qdf::NbId(name), qdf::Range()), subs);
}

// An empty list gives parentheses with nothing in them, not a missing subscript part.
ParenSubs subs_of(std::vector<char const*> const& numbers, qdf::Range const& range = qdf::Range()) {
  std::vector<Subscript> subs;
  for (char const* text : numbers) subs.emplace_back(number(text));
  return ParenSubs(subs, range);
}

std::u16string printed(Variable const& variable) { return to_string(Expr(variable)); }

TEST(ReferenceConversions, LeadingIdentifierAndPureDottedNames) {
  qdf::Range const where = span(1, 2, 3);
  Variable const plain(qdf::NbId("x"), where);
  EXPECT_TRUE(is_idpath(plain));
  EXPECT_EQ(leading_id(plain).id(), qdf::NbId("x"));
  EXPECT_EQ(leading_id(plain).range(), where);

  // The variable's own identifier is the last part of the name, b; what stands before it, a(),
  // goes in the leading path.
  Variable const emptyParens(Ident(qdf::NbId("b"), qdf::Range()), {component("a", subs_of({}))}, boost::none,
                             qdf::Range());
  // Parentheses make the name impure even when empty, so there is no path and tail pair either,
  // but the leading identifier can still be read.
  EXPECT_FALSE(is_idpath(emptyParens));
  EXPECT_EQ(leading_id(emptyParens).id(), qdf::NbId("a"));
  EXPECT_FALSE(to_pathtailpair(emptyParens));
  EXPECT_EQ(printed(emptyParens), u"a().b");

  // A call without arguments is no pure dotted name, whereas the same kind of path converted
  // without a call is one.
  EXPECT_FALSE(is_idpath(make_variable(path_of({"p", "f"}), std::vector<Expr>(), qdf::Range())));
  EXPECT_TRUE(is_idpath(nbidpath_to_variable(path_of({"p", "q", "r"}), qdf::Range())));
}

TEST(ReferenceConversions, ComponentPathToVariable) {
  qdf::Range const subsRange = span(0, 1, 6);
  // The only component is also the last, so x becomes the identifier, the leading path stays empty
  // and the subscripts become the tail. The tail keeps the range of the subscripts, and the
  // variable takes the range passed in.
  Variable const call = idsubspath_to_variable({component("x", subs_of({"1", "2"}, subsRange))}, span(0, 0, 7));
  EXPECT_EQ(call.id().id(), qdf::NbId("x"));
  EXPECT_TRUE(call.leadingPath().empty());
  ASSERT_TRUE(call.tail());
  EXPECT_EQ(call.tail()->range(), subsRange);
  EXPECT_TRUE(call.tail()->namedArgs().empty());
  EXPECT_EQ(printed(call), u"x(1, 2)");
  EXPECT_EQ(call.range(), span(0, 0, 7));

  IdParenSubs const first = component("a", subs_of({"1"}));
  // Here b is last and becomes the identifier, while a(1) moves to the leading path with its
  // subscript; b has none, so there is no tail.
  Variable const dotted = idsubspath_to_variable({first, component("b")}, qdf::Range());
  ASSERT_EQ(dotted.leadingPath().size(), 1u);
  // The component record itself is kept, not rebuilt.
  EXPECT_EQ(&dotted.leadingPath()[0].ident(), &first.ident());
  EXPECT_FALSE(dotted.tail());
  EXPECT_EQ(printed(dotted), u"a(1).b");

  // An empty path has no last component to become the identifier, so the conversion throws.
  try {
    idsubspath_to_variable(IdSubsPath(), qdf::Range());
    FAIL() << "an empty path converted";
  } catch (std::logic_error const& e) {
    EXPECT_STREQ(e.what(), "Internal error: cannot convert empty IdSubsPath.");
  }
}

TEST(ReferenceConversions, SubscriptsBecomePositionalArguments) {
  // Subscripts have no names, so all of them become positional arguments, and the range of the
  // parentheses is kept.
  Arguments const args = parensubs_to_arguments(subs_of({"3", "4"}, span(2, 0, 6)));
  EXPECT_EQ(args.posArgs().size(), 2u);
  EXPECT_TRUE(args.namedArgs().empty());
  EXPECT_EQ(range(args), span(2, 0, 6));
}

TEST(ReferenceConversions, VariablesAndIdentifierPathsRoundTrip) {
  struct Case {
    std::initializer_list<char const*> names;
    char16_t const* text;
  };
  // One, two and three names cover an empty leading path, a single leading component and several.
  for (Case const& c : {Case{{"x"}, u"x"}, Case{{"a", "b"}, u"a.b"}, Case{{"a", "b", "c"}, u"a.b.c"}}) {
    qdf::NbIdPath const path = path_of(c.names);
    Variable const variable = nbidpath_to_variable(path, span(0, 0, 1));
    EXPECT_EQ(printed(variable), c.text);
    EXPECT_TRUE(variable_to_nbidpath(variable) == path);
    EXPECT_FALSE(variable.tail());
    EXPECT_EQ(variable.range(), span(0, 0, 1));

    IdSubsPath const components = nbidpath_to_idsubspath(path);
    ASSERT_EQ(components.size(), path.size());
    for (IdParenSubs const& each : components) {
      EXPECT_FALSE(each.subs());
      // An identifier path holds names alone, so the components made from it have default ranges.
      EXPECT_EQ(each.ident().range(), qdf::Range());
    }
    // The two compare equal although they were given different ranges.
    EXPECT_TRUE(idsubspath_to_variable(components, qdf::Range()) == variable);
  }
}

TEST(ReferenceConversions, IdentifierPathDropsSubscriptsAndTail) {
  Variable const subscripted(Ident(qdf::NbId("b"), qdf::Range()), {component("a", subs_of({"1"}))},
                             Arguments({Subscript(number("2"))}, {}, qdf::Range()), qdf::Range());
  // The way back from a(1).b(2) gives a.b, so the round trip above holds only for names without
  // subscripts or arguments.
  EXPECT_TRUE(variable_to_nbidpath(subscripted) == path_of({"a", "b"}));
}

}  // namespace
}  // namespace ast_test
