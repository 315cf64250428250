#include <benchmark/benchmark.h>

#include <cstddef>
#include <veltrix/compiler/core/parser/parse/Lexer.hpp>

#include "Corpus.hpp"
#include "SourceRate.hpp"

namespace veltrix::compiler::core::bench {
namespace {

// Every file read to its end through Lexer::next, as the parser drives it,
// identifiers interned.
void BM_LexerNext(benchmark::State& state) {
  auto const& buffers = corpus_buffers();
  std::size_t tokens = 0;
  for (auto _ : state) {
    for (SourceBuffer const& buffer : buffers) {
      Lexer lexer(buffer);
      for (Token token = lexer.next(); token.code() != TokenId::EOI; token = lexer.next()) {
        ++tokens;
      }
    }
  }
  benchmark::DoNotOptimize(tokens);
  report_source_rate(state, corpus_source_bytes());
  state.counters["tokens/s"] = benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LexerNext)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltrix::compiler::core::bench
