/*
 * Measures how fast a package tree is written to disk. The tree and the size of its text are
 * prepared once, before the loop, and the same tree is printed on every pass. Each pass has its
 * own root directory and a printer made for it, so none meets files left by an earlier one.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <boost/make_shared.hpp>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>
#include <tk/utf.hpp>
#include <type_traits>
#include <vector>
#include <veltrix/compiler/core/parser/ast/Directory.hpp>
#include <veltrix/compiler/core/parser/ast/VlxFilePrinter.hpp>
#include <veltrix/compiler/core/parser/ast/build/ASTBuilder.hpp>
#include <veltrix/compiler/core/parser/parse/Parser.hpp>

#include "Corpus.hpp"
#include "SourceRate.hpp"

// The file printer writing the corpus's files, 1,000 of them, into a fresh
// temporary directory. Figures are files and written bytes per second; the
// making and removal of the directory are not timed.
namespace veltrix::compiler::core::bench {
namespace {

constexpr std::size_t file_count = 1000;

struct Package {
  Directory tree;
  std::size_t bytes = 0;
};

boost::shared_ptr<PackageEntity> built(ParsedFile const& file) {
  return boost::apply_visitor(
      [](auto const& entity) -> boost::shared_ptr<PackageEntity> {
        // decay_t strips const and the reference, so the copy is made as the entity's own concrete
        // type.
        return boost::make_shared<std::decay_t<decltype(entity)>>(entity);
      },
      file);
}

// The corpus's files again and again, each round in a subdirectory of its
// own, as file names repeat between rounds.
Package corpus_package() {
  ASTBuilder const builder{vald2::core::ValueTokensToValue()};
  std::vector<boost::shared_ptr<PackageEntity>> files;
  for (SourceBuffer const& buffer : corpus_buffers())
    files.push_back(built(builder.buildVLXFile(Parser(buffer).parse(), FileSource::open)));
  std::vector<boost::shared_ptr<PackageEntity>> rounds;
  std::size_t bytes = 0;
  // With 180 corpus files, first runs 0, 180, ... 900, and the last of the six rounds takes
  // min(180, 1000 - 900) = 100 files. The corpus must not be empty, or first would never advance.
  for (std::size_t first = 0; first < file_count; first += files.size()) {
    std::size_t const count = std::min(files.size(), file_count - first);
    // Only pointers are copied: the rounds share the same file objects.
    std::vector<boost::shared_ptr<PackageEntity>> round(files.begin(), files.begin() + static_cast<long>(count));
    for (auto const& file : round) {
      std::ostringstream text;
      text << *file;
      bytes += text.str().size();
    }
    rounds.push_back(
        boost::make_shared<Directory>(tk::utf::utf8_to_utf16("round" + std::to_string(rounds.size())), round));
  }
  return {Directory(u"package", rounds), bytes};
}

std::filesystem::path fresh_directory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "veltrix-bench-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in place, so it needs a writable string.
  if (::mkdtemp(pattern.data()) == nullptr)
    throw std::filesystem::filesystem_error("mkdtemp", std::error_code(errno, std::generic_category()));
  return pattern;
}

void BM_PrintPackageToDisk(benchmark::State& state) {
  Package const package = corpus_package();
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::path const root = fresh_directory();
    VlxFilePrinter printer(VlxFilePrinter::Path(root.u16string()));
    state.ResumeTiming();
    printer.printFile(package.tree);
    state.PauseTiming();
    std::filesystem::remove_all(root);
    state.ResumeTiming();
  }
  // The count is per pass: 10 passes in 2 s give 1000 * 10 / 2 = 5000 files per second.
  state.counters["files"] = benchmark::Counter(file_count, benchmark::Counter::kIsIterationInvariantRate);
  report_source_rate(state, package.bytes);
}
// Rates use the wall clock, as CPU time would leave out waiting for the disk.
BENCHMARK(BM_PrintPackageToDisk)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace veltrix::compiler::core::bench
