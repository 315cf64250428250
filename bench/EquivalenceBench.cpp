#include <benchmark/benchmark.h>

#include <boost/make_shared.hpp>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <tk/utf.hpp>
#include <vector>
#include <veltrix/compiler/core/parser/ast/Directory.hpp>
#include <veltrix/compiler/core/parser/ast/ModelFile.hpp>
#include <veltrix/compiler/core/parser/ast/build/ASTBuilder.hpp>
#include <veltrix/compiler/core/parser/parse/Parser.hpp>

#include "Corpus.hpp"
#include "SourceRate.hpp"

namespace veltrix::compiler::core::bench {
namespace {

constexpr std::size_t directory_count = 10;
constexpr std::size_t files_per_directory = 100;
constexpr std::size_t file_count = directory_count * files_per_directory;

// The parse trees of the corpus's model files (its function files left
// out), and the source bytes of one package of file_count of them.
struct ModelSources {
  std::vector<ParseTree> trees;
  std::vector<std::size_t> bytes;
};

ModelSources model_sources() {
  ModelSources sources;
  ASTBuilder const builder;
  for (std::size_t i = 0; i < corpus_buffers().size(); ++i) {
    ParseTree tree = Parser(corpus_buffers()[i]).parse();
    if (builder.buildVLXFile(tree, FileSource::open).which() != 0) continue;
    sources.trees.push_back(std::move(tree));
    sources.bytes.push_back(tk::utf::utf16_to_utf8(corpus_files()[i].text).size());
  }
  return sources;
}

// A root holding directory_count directories pkg0 ... of files_per_directory
// model files each, cycling through `sources`; every file is built on its
// own, so no record is shared with another file or another package.
Directory package(ModelSources const& sources) {
  ASTBuilder const builder;
  std::vector<boost::shared_ptr<PackageEntity>> directories;
  for (std::size_t d = 0; d < directory_count; ++d) {
    std::vector<boost::shared_ptr<PackageEntity>> files;
    for (std::size_t f = 0; f < files_per_directory; ++f) {
      ParseTree const& tree = sources.trees[(d * files_per_directory + f) % sources.trees.size()];
      files.push_back(boost::make_shared<ModelFile>(builder.buildModelFile(tree, FileSource::open)));
    }
    std::string const name = "pkg" + std::to_string(d);
    directories.push_back(boost::make_shared<Directory>(std::u16string(name.begin(), name.end()), files));
  }
  return Directory(u"", directories);
}

// Both packages, each parsed from the text on its own, so that even the
// setup functions' parse trees are apart.
struct Pair {
  ModelSources left = model_sources();
  ModelSources right = model_sources();

  // The source bytes of both packages.
  std::size_t source_bytes() const {
    std::size_t sum = 0;
    for (std::size_t i = 0; i < file_count; ++i) sum += left.bytes[i % left.bytes.size()];
    return 2 * sum;
  }
};

// Two equal packages built apart, compared the first time: every hash the
// comparison uses is computed on the way. New packages are built outside
// the timing for each pass.
void BM_PackageEquivalenceFirstTime(benchmark::State& state) {
  Pair const sources;
  std::optional<Directory> a, b;
  for (auto _ : state) {
    state.PauseTiming();
    a.reset();
    b.reset();
    a.emplace(package(sources.left));
    b.emplace(package(sources.right));
    state.ResumeTiming();
    if (!a->isEquivalent(*b)) {
      state.SkipWithError("the packages are not equivalent");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(file_count));
  report_source_rate(state, sources.source_bytes());
}
BENCHMARK(BM_PackageEquivalenceFirstTime)->Unit(benchmark::kMillisecond)->Iterations(10);

// The same packages again, their hashes cached.
void BM_PackageEquivalenceAgain(benchmark::State& state) {
  Pair const sources;
  Directory const a = package(sources.left);
  Directory const b = package(sources.right);
  if (!a.isEquivalent(b)) state.SkipWithError("the packages are not equivalent");
  for (auto _ : state) benchmark::DoNotOptimize(a.isEquivalent(b));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(file_count));
  report_source_rate(state, sources.source_bytes());
}
BENCHMARK(BM_PackageEquivalenceAgain)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltrix::compiler::core::bench
