#pragma once

#include <cstddef>
#include <qdf/FileBuffer.hpp>
#include <string>
#include <vector>

// A made-up but realistic body of source files for the benchmarks, written
// by the tests' source generator in its benchmark profile: models with every
// kind of section, function files and components with long setup functions,
// all of which build without a diagnostic. It comes from a fixed seed, so
// every run and every machine measures the same text.
namespace veltrix::compiler::core::bench {

struct CorpusFile {
  std::u16string name;  // "M17.vlx"
  std::u16string text;
};

// 180 files, about 1.7 million UTF-16 units in all; built on first use.
std::vector<CorpusFile> const& corpus_files();

using SourceBuffer = qdf::FileBuffer<char16_t, qdf::FileBufferDisplay<char16_t>>;

// The same files as the lexer and the parser take them, in the same order.
std::vector<SourceBuffer> const& corpus_buffers();

// The size of all files together as source bytes: their UTF-8 text, one
// byte per ASCII character. Throughput figures are given in these.
std::size_t corpus_source_bytes();

}  // namespace veltrix::compiler::core::bench
