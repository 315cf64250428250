#pragma once

#include <cstdint>
#include <string>
#include <veltrix/compiler/core/parser/ast/build/ASTBuilder.hpp>

// The promise that printed text reads back: a file built from text, printed
// and built again, gives an equivalent file that prints the same text.
namespace veltrix::compiler::core::test_support {

// The generated files a run takes: the suite's corpus unless the
// environment names another, so that any corpus can be replayed:
// VELTRIX_ROUNDTRIP_SEED, VELTRIX_ROUNDTRIP_FIRST (the first file's index)
// and VELTRIX_ROUNDTRIP_COUNT.
struct CorpusRun {
  std::uint64_t seed;
  std::uint64_t first;
  std::uint64_t count;
};
CorpusRun corpus_run();

// A builder that owns a value converter, so that concrete_value__ reads
// back as a value.
ASTBuilder const& converting_builder();

// The file `text` named `name`, parsed and built by that builder; the
// parser's and the builder's exceptions pass through.
ParsedFile build_file(std::u16string const& name, std::u16string const& text);

// Whether the two files are equivalent, a model's setup function compared
// as a parse tree without its token positions (which printing moves).
bool equivalent(ParsedFile const& a, ParsedFile const& b);

// The file printed as it is written to disk.
std::u16string printed(ParsedFile const& file);

// Why `file` (built from a file named `name`) does not print as text that
// reads back as an equivalent file printing the same text; empty when it
// does.
std::string round_trip_failure(ParsedFile const& file, std::u16string const& name);

// The same for the file `text` named `name`, which must build.
std::string round_trip_failure(std::u16string const& name, std::u16string const& text);

}  // namespace veltrix::compiler::core::test_support
