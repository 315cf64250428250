#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>
#include <veltrix/compiler/core/parser/ast/build/ASTBuilder.hpp>
#include <veltrix/compiler/core/parser/parse/Parser.hpp>

#include "Corpus.hpp"
#include "CorpusBuilds.hpp"
#include "SourceRate.hpp"

namespace veltrix::compiler::core::bench {
namespace {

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

}  // namespace
}  // namespace veltrix::compiler::core::bench
