#pragma once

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

// 180 files, about 3 MB of UTF-16 (1.5 million units) in all; built on
// first use.
std::vector<CorpusFile> const& corpus_files();

// The UTF-16 units of all files together.
std::size_t corpus_units();

}  // namespace veltrix::compiler::core::bench
