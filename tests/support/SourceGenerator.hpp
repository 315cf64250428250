#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Valid source files made from a seed: model files (components and domains)
// and function files that parse and build without a diagnostic, over every
// construct of the language, so that properties of the whole road from text
// to tree and back can be checked on many files. The same seed and index
// give the same file on every machine.
namespace veltrix::compiler::core::test_support {

// An expression, equation item or block the generator wrote into a file, so
// that a property that fails on the file can be narrowed down to it.
struct GeneratedPiece {
  enum class Kind { expression, item, block };
  Kind kind;
  std::string text;
};

struct GeneratedFile {
  std::u16string name;  // "M17.vlx", named after its model or function
  std::u16string text;
  std::vector<GeneratedPiece> pieces;  // in the order they were written
};

inline constexpr std::uint64_t default_corpus_seed = 20261229;
inline constexpr std::size_t default_corpus_count = 1000;
// The files of the default seed the suite takes: all of the default corpus,
// a tenth under the sanitizers, which run the suite many times slower.
#ifdef VELTRIX_SANITIZED_TESTS
inline constexpr std::size_t suite_corpus_count = default_corpus_count / 10;
#else
inline constexpr std::size_t suite_corpus_count = default_corpus_count;
#endif

// What the files of a corpus are made for. Round-trip files are small or
// very large and together hold every construct; benchmark files have the
// size and make of written models: every sixth a function file, every sixth
// a component with a long setup function, more comments and longer names.
enum class Profile { round_trip, benchmark };

// The file `index` of the corpus of `seed`; each file depends on the three
// alone, so one file can be made again without those before it.
GeneratedFile generated_file(std::uint64_t seed, std::size_t index, Profile profile = Profile::round_trip);

// A component file named P.vlx that holds `piece` alone: an expression as
// the right side of an equation (x == piece), an item in an equations section, a block
// in the component's body.
std::u16string piece_file(GeneratedPiece const& piece);

char const* kind_name(GeneratedPiece::Kind kind);

}  // namespace veltrix::compiler::core::test_support
