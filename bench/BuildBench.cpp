#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <tk/utf.hpp>
#include <utility>
#include <vector>
#include <veltrix/compiler/core/parser/ast/build/ASTBuilder.hpp>
#include <veltrix/compiler/core/parser/parse/Parser.hpp>
#include <veltrix/compiler/core/parser/parse/detail/NodePool.hpp>

#include "Corpus.hpp"
#include "HeapCounter.hpp"
#include "SourceRate.hpp"
#include "TreeCensus.hpp"

namespace veltrix::compiler::core::bench {
namespace {

ParsedFile build(ASTBuilder const& builder, ParseTree const& tree) {
  return builder.buildVLXFile(tree, FileSource::open);
}

// The first corpus file that does not build, with why; none when all do.
std::optional<std::string> corpus_failure() {
  static std::optional<std::string> const failure = []() -> std::optional<std::string> {
    ASTBuilder const builder;
    for (std::size_t i = 0; i < corpus_buffers().size(); ++i) {
      try {
        build(builder, Parser(corpus_buffers()[i]).parse());
      } catch (std::exception const& e) {
        return tk::utf::utf16_to_utf8(corpus_files()[i].name) + ": " + e.what();
      }
    }
    return std::nullopt;
  }();
  return failure;
}

// False, with the benchmark marked failed, when some corpus file does not
// build: a figure over part of the corpus would mislead.
bool corpus_builds(benchmark::State& state) {
  if (auto const failure = corpus_failure()) {
    state.SkipWithError(failure->c_str());
    return false;
  }
  return true;
}

std::vector<ParseTree> parse_corpus() {
  std::vector<ParseTree> trees;
  for (SourceBuffer const& buffer : corpus_buffers()) trees.push_back(Parser(buffer).parse());
  return trees;
}

std::vector<ParsedFile> build_corpus(ASTBuilder const& builder) {
  std::vector<ParsedFile> files;
  for (SourceBuffer const& buffer : corpus_buffers()) files.push_back(build(builder, Parser(buffer).parse()));
  return files;
}

// From UTF-16 text in memory to the syntax tree, the parse tree dropped
// once built from and the syntax tree released afterwards.
void BM_BuildFromText(benchmark::State& state) {
  if (!corpus_builds(state)) return;
  ASTBuilder const builder;
  for (auto _ : state) {
    for (SourceBuffer const& buffer : corpus_buffers())
      benchmark::DoNotOptimize(build(builder, Parser(buffer).parse()));
  }
  report_source_rate(state, corpus_source_bytes());
}
BENCHMARK(BM_BuildFromText)->Unit(benchmark::kMillisecond);

// From parse trees made beforehand to syntax trees, each released again.
void BM_BuildFromParseTree(benchmark::State& state) {
  if (!corpus_builds(state)) return;
  ASTBuilder const builder;
  std::vector<ParseTree> const trees = parse_corpus();
  for (auto _ : state) {
    for (ParseTree const& tree : trees) benchmark::DoNotOptimize(build(builder, tree));
  }
  report_source_rate(state, corpus_source_bytes());
}
BENCHMARK(BM_BuildFromParseTree)->Unit(benchmark::kMillisecond);

// Every file of the corpus printed from its syntax tree; the rate counts
// the source bytes the trees were built from.
void BM_PrintFile(benchmark::State& state) {
  if (!corpus_builds(state)) return;
  std::vector<ParsedFile> const files = build_corpus(ASTBuilder());
  std::size_t printed = 0;
  for (auto _ : state) {
    printed = 0;
    for (ParsedFile const& file : files) {
      std::u16string const text = boost::apply_visitor([](auto const& entity) { return entity.string(0, 2); }, file);
      printed += text.size();
      benchmark::DoNotOptimize(text.data());
    }
  }
  report_source_rate(state, corpus_source_bytes());
  state.counters["printed/source"] = static_cast<double>(printed) / static_cast<double>(corpus_source_bytes());
}
BENCHMARK(BM_PrintFile)->Unit(benchmark::kMillisecond);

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
