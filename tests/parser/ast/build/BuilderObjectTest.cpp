/*
 * Checks that one ASTBuilder gives the same trees whichever way it was made and however many
 * threads use it. The first test builds a fixed concrete-value text with builders constructed in
 * different ways and looks at the kind of the root node. The second parses a list of equations
 * once, then lets all threads build from that shared parse tree and compares their results.
 */
#include <gtest/gtest.h>

#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "parser/ast/build/BuildHelpers.hpp"

namespace {

using namespace build_test;

constexpr char const value_text[] = "concrete_value__('double','1',2,1,1,5)";

bool converts(ASTBuilder const& builder) {
  return build_expr(value_text, builder).id() == Expr::index_of<ConcreteValueExpr>;
}

TEST(ASTBuilderObject, OnlyTheValueConverterTellsBuildersApart) {
  ASTBuilder const plain;
  ASTBuilder const owning{std::make_unique<vald2::core::ValueTokensToValue>()};
  // A null converter pointer is accepted and leaves the builder acting like a default one.
  ASTBuilder const fromNull{std::unique_ptr<vald2::core::ValueTokensToValue>()};
  ASTBuilder const moved{vald2::core::ValueTokensToValue()};
  ASTBuilder const copyOfOwning(owning);
  ASTBuilder const copyOfPlain(plain);
  EXPECT_FALSE(converts(plain));
  EXPECT_FALSE(converts(fromNull));
  EXPECT_FALSE(converts(copyOfPlain));
  EXPECT_TRUE(converts(owning));
  EXPECT_TRUE(converts(moved));
  EXPECT_TRUE(converts(copyOfOwning));
  // Text without a concrete value never needs the converter, so a plain and a converting builder
  // must agree on it.
  std::string const text = "f(x) + {y, 'm'} - 'it''s' * [1, 2]";
  EXPECT_EQ(build_expr(text, plain), build_expr(text, copyOfOwning));
  static_assert(!std::is_copy_assignable_v<ASTBuilder>);
}

// Eight threads build the same trees with one builder at once. Each test runs
// in a process of its own under ctest, so the first uses of the reserved
// names (static identifiers made on first use) happen among the threads.
TEST(ASTBuilderObject, EightThreadsBuildTheSameTreesAlike) {
  std::string const equations =
      "internal_full_path__(member(1).base, 2)\n"
      "internal_relative_path__(2, x, 1)\n"
      "concrete_value__('int32','m',2,1,2,3,4)\n"
      "internal_mrv_index__(f(x), 1, 2)\n"
      "internal_transition_expr__(x > 1, y)\n"
      "internal_modechart_eqn_expr__(if c, x else y end)\n"
      "internal_native_function_call__(f(x, n = 1))\n"
      "internal_numbra_function_call__(f(x), 1, 0, 1)\n"
      "internal_veltrix_function_call__(p.f(x))\n"
      "internal_veltrix_local_function_call__(lib, g(x))\n"
      "internal_value_ref__(a.b, internal_value_ref_id_tail__(c))\n"
      "internal_object_ref__(a.b)\n"
      "assert(x > 0, message('c:I', text(p.q), text(internal_value_ref__(r))), Warn = true)\n"
      "let [u, ~] = f(1) in {a = u, b = value(u, 'm', 't')} end";
  ParseTree const items = items_of(parse_component(equations));
  ASTBuilder const& builder = converting_builder();
  constexpr unsigned thread_count = 8;
  // Each thread blocks here until the eighth arrives, so the builds overlap instead of running one
  // after another.
  std::latch start(thread_count);
  // Sized before the threads start: each writes its own element and the outer vector never grows,
  // so no lock is needed.
  std::vector<std::vector<EqnItem>> built(thread_count);
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < thread_count; ++t) {
    threads.emplace_back([&, t] {
      start.arrive_and_wait();
      built[t] = builder.buildEqnItemList(items);
    });
  }
  for (std::thread& thread : threads) thread.join();
  // One item per line of the text, fourteen in all; index 2 below is the concrete value.
  ASSERT_EQ(built[0].size(), 14u);
  EXPECT_EQ(built[0][2].get<Expr>().id(), Expr::index_of<ConcreteValueExpr>);
  for (unsigned t = 1; t < thread_count; ++t) EXPECT_EQ(built[t], built[0]) << "thread " << t;
  EXPECT_EQ(builder.buildEqnItemList(items), built[0]);
}

}  // namespace
