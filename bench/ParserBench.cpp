#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstddef>
#include <vector>
#include <veltrix/compiler/core/parser/parse/Parser.hpp>

#include "Corpus.hpp"
#include "SourceRate.hpp"

namespace veltrix::compiler::core::bench {
namespace {

// The heap the trees of the whole corpus hold, per source byte: how far the
// heap in use grows while every tree is kept and every parser is gone.
double tree_heap_per_source_byte() {
  auto const in_use = [] {
    struct mallinfo2 const info = mallinfo2();
    return info.uordblks + info.hblkhd;
  };
  auto const& buffers = corpus_buffers();
  std::vector<ParseTree> trees;
  trees.reserve(buffers.size());
  std::size_t const before = in_use();
  for (SourceBuffer const& buffer : buffers) trees.push_back(Parser(buffer).parse());
  return static_cast<double>(in_use() - before) / static_cast<double>(corpus_source_bytes());
}

// From text to parse tree, the tree released afterwards, as a caller that
// builds and drops it does.
void BM_ParserParse(benchmark::State& state) {
  auto const& buffers = corpus_buffers();
  for (auto _ : state) {
    for (SourceBuffer const& buffer : buffers) {
      Parser parser(buffer);
      benchmark::DoNotOptimize(parser.parse());
    }
  }
  report_source_rate(state, corpus_source_bytes());
  state.counters["tree_heap_B/B"] = tree_heap_per_source_byte();
}
BENCHMARK(BM_ParserParse)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltrix::compiler::core::bench
