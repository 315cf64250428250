#include <gtest/gtest.h>

#include <cstddef>
#include <exception>
#include <string>
#include <tk/utf.hpp>
#include <veltrix/compiler/core/parser/ast/build/ASTBuilder.hpp>
#include <veltrix/compiler/core/parser/parse/Parser.hpp>

#include "Corpus.hpp"

namespace veltrix::compiler::core {
namespace {

// The benchmarks measure building over the whole corpus: a file that
// stops with a diagnostic would leave the figures over part of it.
TEST(BuildBenchmarkCorpus, EveryFileBuildsWithoutADiagnostic) {
  ASTBuilder const builder;
  auto const& buffers = bench::corpus_buffers();
  for (std::size_t i = 0; i < buffers.size(); ++i) {
    std::string const name = tk::utf::utf16_to_utf8(bench::corpus_files()[i].name);
    try {
      builder.buildVLXFile(Parser(buffers[i]).parse(), FileSource::open);
    } catch (std::exception const& e) {
      ADD_FAILURE() << name << ": " << e.what();
    }
  }
}

}  // namespace
}  // namespace veltrix::compiler::core
