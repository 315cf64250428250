/*
 * Parses and builds the corpus, after a check that all of it can be built. The check runs once per
 * process and its outcome is kept, so later benchmarks only read it. The parse and build helpers
 * let exceptions through, so a benchmark calls them after corpus_builds has returned true.
 */
#include "CorpusBuilds.hpp"

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <tk/utf.hpp>
#include <veltrix/compiler/core/parser/parse/Parser.hpp>

#include "Corpus.hpp"

namespace veltrix::compiler::core::bench {
namespace {

// The first corpus file that does not build, with why; none when all do.
std::optional<std::string> corpus_failure() {
  static std::optional<std::string> const failure = []() -> std::optional<std::string> {
    ASTBuilder const builder;
    for (std::size_t i = 0; i < corpus_buffers().size(); ++i) {
      try {
        build(builder, Parser(corpus_buffers()[i]).parse());
      } catch (std::exception const& e) {
        // Buffers and files share their order, so i also finds the name.
        return tk::utf::utf16_to_utf8(corpus_files()[i].name) + ": " + e.what();
      }
    }
    return std::nullopt;
  }();
  return failure;
}

}  // namespace

ParsedFile build(ASTBuilder const& builder, ParseTree const& tree) {
  return builder.buildVLXFile(tree, FileSource::open);
}

bool corpus_builds(benchmark::State& state) {
  if (auto const failure = corpus_failure()) {
    // SkipWithError does not leave the benchmark function, so the caller has to return on false.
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

}  // namespace veltrix::compiler::core::bench
