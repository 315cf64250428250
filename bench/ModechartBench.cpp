#include <benchmark/benchmark.h>

#include <string>
#include <vector>
#include <veltrix/compiler/core/parser/ast/ModechartBlock.hpp>

#include "SourceRate.hpp"

namespace veltrix::compiler::core::bench {
namespace {

using Pairs = kerv::core::tmpl::Expressions<IdentValuePair>;

constexpr unsigned long mode_count = 1000;

Ident name(std::string const& text) { return Ident(qdf::NbId(text), qdf::Range()); }
// m0, m1, ...
Ident mode_name(unsigned long i) {
  std::string text(1, 'm');
  text += std::to_string(i);
  return name(text);
}
Expr variable(std::string const& text) { return Variable(qdf::NbId(text), qdf::Range()); }
Expr number(unsigned long value) {
  return NumberLiteral(qdf::detail::NumberStringCheck::make(std::to_string(value)), qdf::Range());
}

// One modechart of 1,000 modes m0 ..., each with an equation block and an
// entry block, the transitions from each mode to the next and the initial
// mode, built from nothing shared, so that no hash is cached yet. The
// transition leaving mode `changed` is guarded by d instead of c.
ModechartBlock modechart_block(unsigned long changed = mode_count) {
  std::vector<Mode> modes;
  std::vector<Transition> transitions;
  for (unsigned long i = 0; i < mode_count; ++i) {
    Expr const equation = OpExpr(OpExprType::EQ, variable("x"),
                                 OpExpr(OpExprType::ADD, variable("y"), number(i), qdf::Range()), qdf::Range());
    modes.emplace_back(
        kerv::core::tmpl::Expressions<Ident>{mode_name(i)},
        std::vector<EquationBlock>{EquationBlock({EqnItem(equation)}, {}, qdf::Location())},
        std::vector<EntryBlock>{EntryBlock(Pairs{IdentValuePair(name("z"), number(i), qdf::Location())}, qdf::Range())},
        qdf::Range());
    transitions.emplace_back(kerv::core::tmpl::Expressions<Ident>{mode_name(i), mode_name(i + 1)},
                             variable(i == changed ? "d" : "c"));
  }
  Modechart const chart({ModesSection(modes)}, {TransitionsSection(transitions)},
                        {InitialSection({InitialMode(name("m0"), variable("start"))})}, qdf::Range());
  return ModechartBlock({}, {ModechartDeclaration(name("mc"), chart)}, qdf::Location());
}

// The source bytes of a pair: both blocks' text.
std::size_t source_bytes(ModechartBlock const& a, ModechartBlock const& b) {
  return a.string(0, 2).size() + b.string(0, 2).size();
}

// Two blocks built apart, equal or differing in the predicate of the middle
// transition (`changed`), compared the first time: the comparison hashes
// both, then walks every field of an equal pair. New blocks are built
// outside the timing for each pass.
void BM_ModechartEqualityFirstTime(benchmark::State& state, unsigned long changed) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ModechartBlock const a = modechart_block();
    ModechartBlock const b = modechart_block(changed);
    bytes = source_bytes(a, b);
    state.ResumeTiming();
    benchmark::DoNotOptimize(a == b);
  }
  report_source_rate(state, bytes);
}
BENCHMARK_CAPTURE(BM_ModechartEqualityFirstTime, equal, mode_count)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ModechartEqualityFirstTime, differing, mode_count / 2)->Unit(benchmark::kMillisecond);

// The same pairs again, their hashes cached: an equal pair still walks every
// field; the differing one is parted by the blocks' own hashes, visiting no
// mode.
void BM_ModechartEqualityAgain(benchmark::State& state, unsigned long changed) {
  ModechartBlock const a = modechart_block();
  ModechartBlock const b = modechart_block(changed);
  benchmark::DoNotOptimize(a == b);
  for (auto _ : state) benchmark::DoNotOptimize(a == b);
  report_source_rate(state, source_bytes(a, b));
}
BENCHMARK_CAPTURE(BM_ModechartEqualityAgain, equal, mode_count)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ModechartEqualityAgain, differing, mode_count / 2);

}  // namespace
}  // namespace veltrix::compiler::core::bench
