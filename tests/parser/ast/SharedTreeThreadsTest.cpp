#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "AstHelpers.hpp"

namespace {

using namespace ast_test;
using detail::NodeAccess;

// Eight threads copy, read and drop handles of one shared tree, store the
// same cached hash into its shared records and write through their own
// copy-on-write handles. Run under the sanitizer build, a lost or doubled
// release shows up as a leak or a use after free; the counts must come back.
TEST(SharedTree, EightThreadsCopyReadAndDropHandles) {
  Variable const leaf = variable("x", span(0, 0, 1));
  Expr const sum = OpExpr(OpExprType::ADD, leaf, number("2"), span(0, 0, 5));
  Expr const tree = MatrixExpr({{sum, leaf}, {UnitExpr(sum, unit("m"), qdf::Range())}}, span(0, 0, 9));
  ExprHandle const sharedHandle(tree);
  MatrixExpr const& matrix = tree.get<MatrixExpr>();
  std::uint64_t const leafCount = NodeAccess::useCount(leaf);
  std::uint64_t const matrixCount = NodeAccess::useCount(matrix);

  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&, t] {
      for (int round = 0; round < 2000; ++round) {
        std::vector<Expr> copies{tree, sum, Expr(leaf)};
        Expr const& row = copies[0].get<MatrixExpr>().rows()[0][0];
        EXPECT_EQ(row.get<OpExpr>().operandAt(0).get<Variable>().id().id(), qdf::NbId("x"));
        EXPECT_EQ(expr_range(copies[0]), span(0, 0, 9));
        NodeAccess::hashWord(matrix).store(0x1234, std::memory_order_relaxed);
        ExprHandle own = sharedHandle;
        own.get() = number(t % 2 ? "1" : "2");
        Variable moved = leaf;
        Expr taken(std::move(moved));
        copies.clear();
      }
    });
  for (auto& thread : threads) thread.join();

  EXPECT_EQ(NodeAccess::useCount(leaf), leafCount);
  EXPECT_EQ(NodeAccess::useCount(matrix), matrixCount);
  EXPECT_EQ(NodeAccess::hashWord(matrix).load(), 0x1234u);
  EXPECT_EQ(sharedHandle.get().id(), Expr::index_of<MatrixExpr>);
}

}  // namespace
