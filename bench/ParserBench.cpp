#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>
#include <veltrix/compiler/core/parser/parse/Parser.hpp>

#include "Corpus.hpp"

namespace veltrix::compiler::core::bench {
namespace {

using Buffer = qdf::FileBuffer<char16_t, qdf::FileBufferDisplay<char16_t>>;

std::vector<Buffer> const& parser_buffers() {
  static std::vector<Buffer> const buffers = [] {
    std::vector<Buffer> out;
    for (CorpusFile const& file : corpus_files())
      out.emplace_back(qdf::FileName(file.name),
                       std::make_shared<std::vector<char16_t> const>(file.text.begin(), file.text.end()));
    return out;
  }();
  return buffers;
}

// Bytes of UTF-16 input (2 per unit) per second from text to parse tree,
// the tree released afterwards, as a caller that builds and drops it does.
void BM_ParserParse(benchmark::State& state) {
  auto const& buffers = parser_buffers();
  for (auto _ : state) {
    for (Buffer const& buffer : buffers) {
      Parser parser(buffer);
      benchmark::DoNotOptimize(parser.parse());
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * corpus_units() * sizeof(char16_t)));
}
BENCHMARK(BM_ParserParse)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltrix::compiler::core::bench
