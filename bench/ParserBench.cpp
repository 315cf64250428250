#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <qdf/AsciiString.hpp>
#include <qdf/FileName.hpp>
#include <string>
#include <vector>
#include <veltrix/compiler/core/parser/parse/Parser.hpp>
#include <veltrix/compiler/core/parser/parse/detail/NodePool.hpp>

#include "Corpus.hpp"
#include "SourceRate.hpp"

namespace veltrix::compiler::core::bench {
namespace {

// The heap the trees of the whole corpus hold, per source byte: the node
// blocks in use while every tree is kept and every parser is gone.
double tree_heap_per_source_byte() {
  auto const& buffers = corpus_buffers();
  std::vector<ParseTree> trees;
  trees.reserve(buffers.size());
  std::int64_t const before = detail::node_pool::thread_bytes_in_use();
  for (SourceBuffer const& buffer : buffers) trees.push_back(Parser(buffer).parse());
  return static_cast<double>(detail::node_pool::thread_bytes_in_use() - before) /
         static_cast<double>(corpus_source_bytes());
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

// A dotted name of n components in an equation, which is one flat node:
// the time per component stays the same however long the name.
void BM_ParserLongPath(benchmark::State& state) {
  auto const components = static_cast<std::size_t>(state.range(0));
  std::string text = "component M\nequations\nx == a";
  for (std::size_t i = 1; i < components; ++i) text += ".a";
  text += "\nend\nend\n";
  qdf::AsciiString const source(text);
  for (auto _ : state) {
    Parser parser(source, qdf::FileName());
    benchmark::DoNotOptimize(parser.parse());
  }
  state.counters["components"] =
      benchmark::Counter(static_cast<double>(components), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ParserLongPath)->Arg(1000)->Arg(8000)->Arg(64000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltrix::compiler::core::bench
