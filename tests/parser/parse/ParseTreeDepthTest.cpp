#include <gtest/gtest.h>

#include <qdf/Compare.hpp>
#include <veltrix/compiler/core/parser/parse/ParseTree.hpp>

#include "parser/parse/TreeHelpers.hpp"

namespace veltrix::compiler::core {
namespace {

using test_support::digest;
using test_support::id;
using test_support::leaf;
using test_support::node;

// A file of many statements arrives as a left-recursive chain of list nodes
// as deep as the list is long; rolling and releasing it must not recurse per
// item.
TEST(ParseTreeDepth, AListOf200000ItemsRollsAndReleasesWithoutRecursion) {
  constexpr std::size_t items = 200000;
  ParseTree const item = id(u"s");
  ParseTree list = node(NonTerminal::Stmts);
  for (std::size_t i = 0; i < items; ++i) list = node(NonTerminal::Stmts, {list, item});
  ParseTree const rolled = list.roll();
  ASSERT_EQ(rolled.count(), items);
  EXPECT_EQ(&rolled.child(items - 1).data(), &item.data());
  list = ParseTree();
}

// The parse tree of a sum of many terms nests once per term.
TEST(ParseTreeDepth, ASumOf10000TermsIsReadAndReleasedOnTheStack) {
  constexpr std::size_t terms = 10000;
  auto sum = [&](std::u16string_view name) {
    ParseTree tree = id(name);
    for (std::size_t i = 1; i < terms; ++i) tree = node(NonTerminal::Add, {tree, leaf(TokenId::PLUS, u""), id(name)});
    return tree;
  };
  ParseTree a = sum(u"a");
  ParseTree const b = sum(u"a");
  EXPECT_TRUE(a.equal(b));
  EXPECT_EQ(compare(a, b), qdf::compare_equal);
  EXPECT_EQ(hash_value(a), hash_value(b));
  EXPECT_EQ(digest(a), digest(b));
  ASSERT_NE(a.left(), nullptr);
  EXPECT_EQ(a.right()->text().str(), u"a");
  strip_annotation_inplace(a);
  a = ParseTree();
}

}  // namespace
}  // namespace veltrix::compiler::core
