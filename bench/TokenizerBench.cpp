#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>
#include <veltrix/compiler/core/parser/parse/Tokenizer.hpp>

#include "Corpus.hpp"
#include "SourceRate.hpp"

namespace veltrix::compiler::core::bench {
namespace {

// The scanner alone, token by token through next() as the lexer drives it.
void BM_TokenizerNext(benchmark::State& state) {
  auto const& files = corpus_files();
  std::unique_ptr<Tokenizer> const tokenizer(Tokenizer::create());
  std::size_t tokens = 0;
  for (auto _ : state) {
    for (auto const& file : files) {
      tokenizer->setInput(file.text.data(), Tokenizer::checkedLength(file.text.size()), false);
      for (LexToken token = tokenizer->next(); token.kind != EMPTY; token = tokenizer->next()) {
        ++tokens;
      }
    }
  }
  benchmark::DoNotOptimize(tokens);
  report_source_rate(state, corpus_source_bytes());
  state.counters["tokens/s"] = benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TokenizerNext)->Unit(benchmark::kMillisecond);

// The same through tokenize, a whole file per call.
void BM_TokenizerTokenize(benchmark::State& state) {
  auto const& files = corpus_files();
  std::size_t longest = 0;
  for (auto const& file : files) {
    longest = std::max(longest, file.text.size());
  }
  // A token of length 0 always comes with one of at least one unit: two
  // tokens per unit and the final line end always fit.
  std::vector<LexToken> out(2 * longest + 8);
  std::unique_ptr<Tokenizer> const tokenizer(Tokenizer::create());
  long tokens = 0;
  for (auto _ : state) {
    for (auto const& file : files) {
      State scanState;
      long const count =
          tokenizer->tokenize(out.data(), out.size(), scanState, file.text.data(), file.text.size(), nullptr);
      if (count < 0) {
        state.SkipWithError("a file did not fit the token buffer");
        return;
      }
      tokens += count;
    }
  }
  benchmark::DoNotOptimize(tokens);
  report_source_rate(state, corpus_source_bytes());
}
BENCHMARK(BM_TokenizerTokenize)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltrix::compiler::core::bench
