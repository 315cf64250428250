#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>
#include <veltrix/compiler/core/parser/parse/Lexer.hpp>

#include "Corpus.hpp"

namespace veltrix::compiler::core::bench {
namespace {

std::vector<Lexer::Buffer> const& corpus_buffers() {
  static std::vector<Lexer::Buffer> const buffers = [] {
    std::vector<Lexer::Buffer> out;
    for (CorpusFile const& file : corpus_files()) {
      out.emplace_back(qdf::FileName(file.name),
                       std::make_shared<std::vector<char16_t> const>(file.text.begin(), file.text.end()));
    }
    return out;
  }();
  return buffers;
}

// Bytes of UTF-16 input (2 per unit) per second: every file read to its end
// through Lexer::next, as the parser drives it, identifiers interned.
void BM_LexerNext(benchmark::State& state) {
  auto const& buffers = corpus_buffers();
  std::size_t tokens = 0;
  for (auto _ : state) {
    for (Lexer::Buffer const& buffer : buffers) {
      Lexer lexer(buffer);
      for (Token token = lexer.next(); token.code() != TokenId::EOI; token = lexer.next()) {
        ++tokens;
      }
    }
  }
  benchmark::DoNotOptimize(tokens);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * corpus_units() * sizeof(char16_t)));
  state.counters["tokens/s"] = benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LexerNext)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltrix::compiler::core::bench
