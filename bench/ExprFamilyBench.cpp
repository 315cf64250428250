#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>

namespace veltrix::compiler::core::bench {
namespace {

// A balanced sum of 2^depth leaves, numbers and variables in turn, so that
// building and hashing never recurse deeper than `depth`.
Expr balanced_sum(int depth, unsigned long& leaf) {
  if (depth == 0) {
    ++leaf;
    if (leaf % 2) return NumberLiteral(qdf::detail::NumberStringCheck::make(std::to_string(leaf)), qdf::Range());
    char name[8];
    std::snprintf(name, sizeof name, "v%lu", leaf % 64);
    return Variable(qdf::NbId(std::string_view(name)), qdf::Range());
  }
  Expr left = balanced_sum(depth - 1, leaf);
  return OpExpr(OpExprType::ADD, left, balanced_sum(depth - 1, leaf), qdf::Range());
}

Expr large_tree() {
  unsigned long leaf = 0;
  return balanced_sum(16, leaf);
}

// Every record hashed: the tree's hashes are reset (outside the timing)
// before each pass.
void BM_HashFirstTime(benchmark::State& state) {
  Expr tree = large_tree();
  for (auto _ : state) {
    state.PauseTiming();
    strip_annotation_inplace(tree);
    state.ResumeTiming();
    benchmark::DoNotOptimize(hash_value(tree));
  }
  state.SetItemsProcessed(state.iterations() * ((1 << 17) - 1));
}
BENCHMARK(BM_HashFirstTime)->Unit(benchmark::kMillisecond);

// The hash again: the cached word of the root and one combine step.
void BM_HashAgain(benchmark::State& state) {
  Expr const tree = large_tree();
  benchmark::DoNotOptimize(hash_value(tree));
  for (auto _ : state) benchmark::DoNotOptimize(hash_value(tree));
}
BENCHMARK(BM_HashAgain);

// Two equal trees that share no record: equality walks every node (the
// literals take their hashes on the first pass).
void BM_EqualBuiltApart(benchmark::State& state) {
  Expr const a = large_tree();
  Expr const b = large_tree();
  for (auto _ : state) benchmark::DoNotOptimize(a == b);
  state.SetItemsProcessed(state.iterations() * ((1 << 17) - 1));
}
BENCHMARK(BM_EqualBuiltApart)->Unit(benchmark::kMillisecond);

void BM_EqualIgnoreAnnotationBuiltApart(benchmark::State& state) {
  Expr const a = large_tree();
  Expr const b = large_tree();
  for (auto _ : state) benchmark::DoNotOptimize(equal_ignore_annotation(a, b));
  state.SetItemsProcessed(state.iterations() * ((1 << 17) - 1));
}
BENCHMARK(BM_EqualIgnoreAnnotationBuiltApart)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltrix::compiler::core::bench
