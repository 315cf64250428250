#pragma once

#include <cstddef>
#include <qdf/FileBuffer.hpp>
#include <string>
#include <vector>

// A made-up but realistic body of source files for the benchmarks: models
// with every kind of section, functions written in the language and
// components whose setup functions hold statements, with comments,
// continuations, character vectors, numbers of every form and matrices. It is generated from a fixed seed, so
// every run and every machine measures the same text.
namespace veltrix::compiler::core::bench {

struct CorpusFile {
  std::u16string name;  // "Model17.vlx"
  std::u16string text;
};

// 180 files, about 1.6 million UTF-16 units in all; built on first use.
std::vector<CorpusFile> const& corpus_files();

using SourceBuffer = qdf::FileBuffer<char16_t, qdf::FileBufferDisplay<char16_t>>;

// The same files as the lexer and the parser take them, in the same order.
std::vector<SourceBuffer> const& corpus_buffers();

// The size of all files together as source bytes: their UTF-8 text, one
// byte per ASCII character. Throughput figures are given in these.
std::size_t corpus_source_bytes();

}  // namespace veltrix::compiler::core::bench
