#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include <veltrix/compiler/core/parser/ast/ConnectionBlock.hpp>
#include <veltrix/compiler/core/parser/ast/EquationBlock.hpp>

#include "MixedTerms.hpp"
#include "SourceRate.hpp"

namespace veltrix::compiler::core::bench {
namespace {

constexpr int block_size = 10000;

// prefix<i>.
std::string numbered(char const* prefix, int i) {
  std::string text(prefix);
  text += std::to_string(i);
  return text;
}

// x<i> == <term i>, one item per term.
EquationBlock equations() {
  std::vector<EqnItem> items;
  for (int i = 0; i < block_size; ++i) items.emplace_back(op(OpExprType::EQ, name(numbered("x", i)), term(i)));
  return EquationBlock(items, {}, qdf::Location());
}

// Beside BM_ExprPrint: the frame should cost little beside the items.
void BM_EquationBlockPrint(benchmark::State& state) {
  EquationBlock const block = equations();
  std::size_t units = 0;
  for (auto _ : state) {
    std::u16string const text = block.string(2, 2);
    units = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  report_source_rate(state, units);
}
BENCHMARK(BM_EquationBlockPrint)->Unit(benchmark::kMillisecond);

Variable member(std::string const& component) {
  return Variable(Ident(qdf::NbId("p"), qdf::Range()),
                  IdSubsPath{IdParenSubs(Ident(qdf::NbId(component), qdf::Range()), boost::none)}, boost::none,
                  qdf::Range());
}

// connect(a<i>.p,b<i>.p,*), a fresh block each time so that no hash is
// cached yet. The hashing rates are in bytes of the block's text, the
// source it stands for.
ConnectionBlock connections() {
  std::vector<Connection> statements;
  for (int i = 0; i < block_size; ++i) {
    statements.emplace_back(Expr(member(numbered("a", i))),
                            std::vector<ConnectionArg>{member(numbered("b", i)), ImplicitReference(qdf::Range())},
                            qdf::Location());
  }
  return ConnectionBlock(statements, qdf::Location());
}

// Every statement, its arguments and the block hashed for the first time;
// building and releasing the blocks is left out of the timing.
void BM_ConnectionBlockHashFirstTime(benchmark::State& state) {
  std::optional<ConnectionBlock> block;
  for (auto _ : state) {
    state.PauseTiming();
    block.reset();
    block.emplace(connections());
    state.ResumeTiming();
    benchmark::DoNotOptimize(hash_value(*block));
  }
  state.SetItemsProcessed(state.iterations() * block_size);
  report_source_rate(state, block->string(0, 2).size());
}
BENCHMARK(BM_ConnectionBlockHashFirstTime)->Unit(benchmark::kMillisecond);

// The block's cached word.
void BM_ConnectionBlockHashAgain(benchmark::State& state) {
  ConnectionBlock const block = connections();
  benchmark::DoNotOptimize(hash_value(block));
  for (auto _ : state) benchmark::DoNotOptimize(hash_value(block));
  report_source_rate(state, block.string(0, 2).size());
}
BENCHMARK(BM_ConnectionBlockHashAgain);

}  // namespace
}  // namespace veltrix::compiler::core::bench
