/*
 * Pins the exact text of a printed tree, which operator<<, getText() and out() write as one line
 * per node, parents before children, indented by two blanks per level.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <veltrix/compiler/core/parser/parse/ParseTree.hpp>

#include "parser/parse/TreeHelpers.hpp"

namespace veltrix::compiler::core {
namespace {

using test_support::id;
using test_support::leaf;
using test_support::node;

std::string streamed(ParseTree const& tree) {
  std::ostringstream os;
  os << tree;
  return os.str();
}

TEST(ParseTreeText, OneLinePerNodeIndentedByDepth) {
  ParseTree const tree = node(
      NonTerminal::Stmts, {node(NonTerminal::Add, {id(u"x", 0, 0), leaf(TokenId::PLUS, u"+", 0, 2)}), id(u"y", 1, 0)});
  // Locations are stored from zero but printed from one, so column 2 reads 1:3. The ID lines show
  // their text and padding; the PLUS line leaves out its "+".
  std::string const expected =
      "* Stmts\n"
      "  * Add\n"
      "    * ID        f.vlx:1:1x                                \n"
      "    * PLUS      f.vlx:1:3\n"
      "  * ID        f.vlx:2:1y                                \n";
  EXPECT_EQ(streamed(tree), expected);
  EXPECT_EQ(tree.getText(), expected);
}

TEST(ParseTreeText, OutStartsAtTheGivenIndentation) {
  std::ostringstream os;
  // The argument counts levels, not blanks: 2 gives four blanks.
  node(NonTerminal::Add, {leaf(TokenId::PLUS, u"")}).out(os, 2);
  EXPECT_EQ(os.str(), "    * Add\n      * PLUS      f.vlx:1:1\n");
}

TEST(ParseTreeText, ACodeWithoutANameWritesNothingAndFailsTheStream) {
  std::ostringstream os;
  os << node(static_cast<NonTerminal::Value>(-1), {id(u"x")});
  EXPECT_TRUE(os.bad());
  // The bullet is out before the name fails; the bad stream then swallows the rest, child
  // included.
  EXPECT_EQ(os.str(), "* ");
}

}  // namespace
}  // namespace veltrix::compiler::core
