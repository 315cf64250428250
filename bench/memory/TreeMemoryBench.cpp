#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>
#include <veltrix/compiler/core/parser/ast/build/ASTBuilder.hpp>
#include <veltrix/compiler/core/parser/parse/Parser.hpp>
#include <veltrix/compiler/core/parser/parse/detail/NodePool.hpp>

#include "Corpus.hpp"
#include "CorpusBuilds.hpp"
#include "HeapCounter.hpp"
#include "TreeCensus.hpp"

// A program of its own: its counting operator new would slow every
// benchmark that allocates.
namespace veltrix::compiler::core::bench {
namespace {

// The kinds the walk found, largest first, on standard error: records,
// bytes and bytes per source byte; then what the walk did not reach of the
// heap measured.
void print_census(TreeCensus const& census, double heap, double source) {
  std::vector<std::pair<std::string, TreeCensus::Tally>> rows(census.tallies().begin(), census.tallies().end());
  std::sort(rows.begin(), rows.end(), [](auto const& a, auto const& b) { return a.second.bytes > b.second.bytes; });
  double walked = 0;
  std::fprintf(stderr, "%-48s %10s %12s %8s\n", "syntax-tree heap by kind", "blocks", "bytes", "B/B");
  for (auto const& [kind, tally] : rows) {
    double const share = static_cast<double>(tally.bytes) / source;
    walked += share;
    std::fprintf(stderr, "%-48s %10lld %12lld %8.3f\n", kind.c_str(), static_cast<long long>(tally.count),
                 static_cast<long long>(tally.bytes), share);
  }
  std::fprintf(stderr, "%-48s %10s %12s %8.3f\n", "(heap the walk did not reach)", "", "", heap - walked);
}

// The heap the syntax trees of the whole corpus hold once their parse trees
// and texts are gone, per source byte ("tree_B/B"), and the kinds it goes
// to (on standard error, by print_census). The heap counts
// allocator chunks; the node pool's blocks that setup functions keep of
// their parse trees count too ("setup_ptree_B/B"). Texts interned on the
// way live for the whole process and are counted by none.
void BM_SyntaxTreeMemory(benchmark::State& state) {
  if (!corpus_builds(state)) return;
  ASTBuilder const builder;
  auto const source = static_cast<double>(corpus_source_bytes());
  // A first round interns every text and lets the node pool grow to the
  // corpus, so that neither shows in the round measured.
  build_corpus(builder);
  parse_corpus();
  double tree = 0, setup = 0;
  TreeCensus census;
  for (auto _ : state) {
    std::vector<ParsedFile> files;
    files.reserve(corpus_buffers().size());
    std::int64_t const heap = thread_heap_bytes();
    std::int64_t const pool = detail::node_pool::thread_bytes_in_use();
    for (SourceBuffer const& buffer : corpus_buffers()) files.push_back(build(builder, Parser(buffer).parse()));
    setup = static_cast<double>(detail::node_pool::thread_bytes_in_use() - pool) / source;
    tree = static_cast<double>(thread_heap_bytes() - heap) / source + setup;
    state.PauseTiming();
    census = TreeCensus();
    for (ParsedFile const& file : files) census.file(file);
    state.ResumeTiming();
  }
  state.counters["tree_B/B"] = tree;
  state.counters["setup_ptree_B/B"] = setup;
  print_census(census, tree - setup, source);
}
BENCHMARK(BM_SyntaxTreeMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace veltrix::compiler::core::bench
