#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>
#include <veltrix/compiler/core/parser/ast/ExprPrinter.hpp>

#include "MixedTerms.hpp"
#include "SourceRate.hpp"

namespace veltrix::compiler::core::bench {
namespace {

Expr const& large_tree() {
  static Expr const tree = [] {
    Expr sum = term(0);
    for (int i = 1; i < 2000; ++i) sum = op(OpExprType::ADD, sum, term(i));
    return op(OpExprType::EQ, name("x"), sum);
  }();
  return tree;
}

// Prints `tree` once per iteration; the rate is in bytes of source text,
// one per character (the printed text is ASCII).
void print_rate(benchmark::State& state, Expr const& tree) {
  std::size_t units = 0;
  for (auto _ : state) {
    std::u16string const text = to_string(tree);
    units = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  report_source_rate(state, units);
}

void BM_ExprPrint(benchmark::State& state) { print_rate(state, large_tree()); }
BENCHMARK(BM_ExprPrint)->Unit(benchmark::kMillisecond);

// A chain of `terms` differences: left-nested, a - b - c - ..., or
// right-nested, a - (b - (c - ...)), which prints a pair of parentheses per
// term. The time per byte of text stays the same whatever the length and
// the shape.
Expr chain(bool rightNested, long terms) {
  std::vector<Expr> names;
  for (char c = 'a'; c <= 'z'; ++c) names.push_back(name(std::string(2, c)));
  Expr e = names[0];
  for (long i = 1; i < terms; ++i) {
    Expr const& term = names[static_cast<std::size_t>(i) % names.size()];
    e = rightNested ? op(OpExprType::SUB, term, e) : op(OpExprType::SUB, e, term);
  }
  return e;
}

void BM_ExprPrintChain(benchmark::State& state) {
  bool const rightNested = state.range(0) != 0;
  state.SetLabel(rightNested ? "right-nested" : "left-nested");
  print_rate(state, chain(rightNested, state.range(1)));
}
BENCHMARK(BM_ExprPrintChain)->ArgsProduct({{0, 1}, {1000, 8000, 64000}})->ArgNames({"right", "terms"});

}  // namespace
}  // namespace veltrix::compiler::core::bench
