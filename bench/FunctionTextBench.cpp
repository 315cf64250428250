#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>
#include <veltrix/compiler/core/parser/parse/FunctionText.hpp>
#include <veltrix/compiler/core/parser/parse/Parser.hpp>

#include "Corpus.hpp"
#include "SourceRate.hpp"

namespace veltrix::compiler::core::bench {
namespace {

// The setup functions of the corpus's models, as the parser leaves them.
std::vector<ParseTree> const& corpus_setup_functions() {
  static std::vector<ParseTree> const functions = [] {
    std::vector<ParseTree> out;
    for (SourceBuffer const& buffer : corpus_buffers()) {
      ParseTree const root = Parser(buffer).parse();
      if (!root.child(1).isNonTerminalType(NonTerminal::Model)) continue;
      ParseTree const& model = root.child(1);
      for (std::size_t i = 4; i < model.count(); ++i)
        if (model.child(i).isNonTerminalType(NonTerminal::NonExprStmt)) out.push_back(model.child(i));
    }
    return out;
  }();
  return functions;
}

// Bytes of printed text (one per ASCII character, as UTF-8 counts them) per
// second: every setup function of the corpus written as a model writes it.
void BM_FunctionTextCorpus(benchmark::State& state) {
  auto const& functions = corpus_setup_functions();
  std::u16string text;
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (ParseTree const& function : functions) {
      text.clear();
      append_function_text(text, function, 2, 2);
      bytes += text.size();
      benchmark::DoNotOptimize(text.data());
    }
  }
  report_source_rate(state, bytes);
  state.counters["functions"] = static_cast<double>(functions.size());
}
BENCHMARK(BM_FunctionTextCorpus)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltrix::compiler::core::bench
