/*
 * Runs printing, hashing, comparison and release on blocks with 200000 elements, where work that
 * recursed once per element could exhaust the stack. Each test builds its block twice, so equality
 * cannot be settled by a shared record. Text is checked by total length and first lines, which
 * avoids building a second huge string.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <veltrix/compiler/core/parser/ast/ConnectionBlock.hpp>
#include <veltrix/compiler/core/parser/ast/EquationBlock.hpp>

#include "BlockHelpers.hpp"

namespace ast_test {
namespace {

// Keep this even: the equation test counts long_block / 2 pairs, and an odd count would leave one
// assertion over.
constexpr std::size_t long_block = 200000;

// Built twice apart, so that equality walks every element; each is released
// when the test ends.
EquationBlock long_equations() {
  std::vector<EqnItem> items;
  items.reserve(long_block);
  // Index 0 is even, so an assertion comes first and an equation second, the order the expected
  // pair of lines relies on.
  for (std::size_t i = 0; i < long_block; ++i) items.push_back(i % 2 ? equation("x", "1") : assertion("y"));
  return EquationBlock(items, {}, qdf::Location());
}

ConnectionBlock long_connections() {
  std::vector<Connection> statements;
  statements.reserve(long_block);
  for (std::size_t i = 0; i < long_block; ++i)
    statements.emplace_back(Expr(member("a", "p")), std::vector<ConnectionArg>{star(), member("b", "p")},
                            qdf::Location());
  return ConnectionBlock(statements, qdf::Location());
}

TEST(BlockDepth, LongEquationBlockPrintsHashesComparesAndReleases) {
  EquationBlock const block = long_equations();
  std::u16string const text = block.string(0, 2);
  std::u16string const pair = u"  assert(y > 0);\n  x == 1;\n";
  EXPECT_EQ(text.size(), std::u16string(u"equations \nend").size() + long_block / 2 * pair.size());
  // 11 is the length of the header line, with its trailing blank and line break.
  EXPECT_EQ(text.substr(0, 11 + pair.size()), u"equations \n" + pair);
  EquationBlock const other = long_equations();
  EXPECT_EQ(hash_value(block), hash_value(other));
  EXPECT_TRUE(block == other);
}

TEST(BlockDepth, LongConnectionBlockPrintsHashesComparesAndReleases) {
  ConnectionBlock const block = long_connections();
  std::u16string const text = block.string(0, 2);
  std::u16string const line = u"  connect(a.p,*,b.p);\n";
  EXPECT_EQ(text.size(), std::u16string(u"connections\nend").size() + long_block * line.size());
  EXPECT_EQ(text.substr(12, line.size()), line);
  ConnectionBlock const other = long_connections();
  EXPECT_EQ(hash_value(block), hash_value(other));
  EXPECT_TRUE(block == other);
}

}  // namespace
}  // namespace ast_test
