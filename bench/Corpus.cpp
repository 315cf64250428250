/*
 * Makes the corpus once and keeps it until the process ends. The buffers and the byte count both
 * derive from the one file list, the buffers in its order. Each accessor fills a function-local
 * static on its first call, so a first call made inside a timed loop would be timed too.
 */
#include "Corpus.hpp"

#include <memory>
#include <tk/utf.hpp>
#include <utility>

#include "support/SourceGenerator.hpp"

namespace veltrix::compiler::core::bench {

namespace {

std::vector<CorpusFile> generate() {
  std::vector<CorpusFile> files;
  for (std::size_t index = 0; index < 180; ++index) {
    test_support::GeneratedFile file = test_support::generated_file(20240611, index, test_support::Profile::benchmark);
    files.push_back({std::move(file.name), std::move(file.text)});
  }
  return files;
}

}  // namespace

std::vector<CorpusFile> const& corpus_files() {
  static std::vector<CorpusFile> const files = generate();
  return files;
}

std::vector<SourceBuffer> const& corpus_buffers() {
  static std::vector<SourceBuffer> const buffers = [] {
    std::vector<SourceBuffer> out;
    for (CorpusFile const& file : corpus_files()) {
      // The text is copied into a shared vector, so the buffer does not point into the file's
      // string.
      out.emplace_back(qdf::FileName(file.name),
                       std::make_shared<std::vector<char16_t> const>(file.text.begin(), file.text.end()));
    }
    return out;
  }();
  return buffers;
}

std::size_t corpus_source_bytes() {
  static std::size_t const bytes = [] {
    std::size_t sum = 0;
    for (auto const& file : corpus_files()) {
      sum += tk::utf::utf16_to_utf8(file.text).size();
    }
    return sum;
  }();
  return bytes;
}

}  // namespace veltrix::compiler::core::bench
