/*
 * Checks the dotted name that dot_path finds at the left end of a parse tree, on trees built by
 * hand rather than parsed.
 */
#include <gtest/gtest.h>

#include <veltrix/compiler/core/parser/parse/ParseTree.hpp>

#include "parser/parse/TreeHelpers.hpp"

namespace veltrix::compiler::core {
namespace {

using test_support::id;
using test_support::leaf;
using test_support::node;

ParseTree dot(ParseTree const& left, ParseTree const& right) {
  return node(NonTerminal::Dot, {left, leaf(TokenId::DOT, u""), right});
}

// The callee is the first child, so following first children from the call leads back to the name
// before it.
ParseTree call(ParseTree const& callee, ParseTree const& argument) {
  return node(NonTerminal::Subsref,
              {callee, leaf(TokenId::LP, u""), node(NonTerminal::ExprList, {argument}), leaf(TokenId::RP, u"")});
}

TEST(DotPath, CollectsTheDottedNameAtTheStartOfATree) {
  ParseTree const one = leaf(TokenId::NUMBER, u"1");
  struct Case {
    char const* source;
    ParseTree tree;
    char const* path;
  };
  // A call ends the path: in a.b(1).c the c belongs to the call's result, so a.b is what is left.
  // A tree that starts with a number, a keyword or a DotParen node gives an empty path.
  Case const cases[] = {
      {"a", id(u"a"), "a"},
      {"a.b.c", dot(dot(id(u"a"), id(u"b")), id(u"c")), "a.b.c"},
      {"a.b(1).c", dot(call(dot(id(u"a"), id(u"b")), one), id(u"c")), "a.b"},
      {"f(1)", call(id(u"f"), one), "f"},
      {"f(1).g", dot(call(id(u"f"), one), id(u"g")), "f"},
      {"a.(b)", node(NonTerminal::DotParen, {id(u"a"), leaf(TokenId::DOT, u""), leaf(TokenId::LP, u""), id(u"b")}), ""},
      {"a.b.(c)", dot(dot(id(u"a"), id(u"b")), node(NonTerminal::ParenExpr, {id(u"c")})), "a.b"},
      {"1", one, ""},
      {"1.a", dot(one, id(u"a")), ""},
      {"end", ParseTree(test_support::token(TokenId::END, u"end")), ""},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(dot_path(c.tree).str(), c.path);
  }
}

TEST(DotPath, RefusesADotNodeWithoutItsParts) {
  // A Dot with one child and a Subsref with none must throw and not pass for an empty path.
  EXPECT_THROW(dot_path(node(NonTerminal::Dot, {id(u"a")})), std::logic_error);
  EXPECT_THROW(dot_path(node(NonTerminal::Subsref)), std::logic_error);
}

}  // namespace
}  // namespace veltrix::compiler::core
