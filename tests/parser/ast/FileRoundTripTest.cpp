#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <qdf/Warning.hpp>
#include <sstream>
#include <string>
#include <tk/i18n.hpp>
#include <tk/utf.hpp>
#include <vector>

#include "support/RoundTrip.hpp"
#include "support/SourceGenerator.hpp"

namespace {

using namespace veltrix::compiler::core;
using test_support::GeneratedFile;
using test_support::GeneratedPiece;

// Why the file does not build without a diagnostic or does not read back;
// empty when it does both.
std::string failure_of(std::u16string const& name, std::u16string const& text) {
  std::string warning;
  qdf::Warning::ScopedHandler const capture([&](qdf::Message const& message) { warning = message.text(); });
  std::string failure;
  try {
    ParsedFile const built = test_support::build_file(name, text);
    failure = test_support::round_trip_failure(built, name);
  } catch (std::exception const& e) {
    failure = std::string("the file does not build: ") + e.what();
  }
  if (failure.empty() && !warning.empty()) failure = "the file builds with a warning: " + warning;
  return failure;
}

// The smallest piece of the file that fails alone, in a component of its
// own, and how; the first of the smallest where several are as small.
std::string smallest_failing_piece(GeneratedFile const& file) {
  std::vector<GeneratedPiece> pieces = file.pieces;
  std::stable_sort(pieces.begin(), pieces.end(),
                   [](GeneratedPiece const& a, GeneratedPiece const& b) { return a.text.size() < b.text.size(); });
  for (GeneratedPiece const& piece : pieces) {
    std::string const failure = failure_of(u"P.vlx", test_support::piece_file(piece));
    if (failure.empty() || failure.starts_with("the file does not build")) continue;
    return std::string("smallest failing ") + test_support::kind_name(piece.kind) + ":\n" + piece.text + "\n" +
           failure;
  }
  return "no piece fails alone; the file:\n" + tk::i18n::to_string(file.text);
}

TEST(FileRoundTrip, EverySampleModelReadsBackAsItself) {
  std::size_t samples = 0;
  for (auto const& entry : std::filesystem::directory_iterator(VELTRIX_EXAMPLE_MODELS)) {
    std::ifstream in(entry.path());
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::u16string const name = tk::utf::utf8_to_utf16(entry.path().filename().string());
    EXPECT_EQ(failure_of(name, tk::utf::utf8_to_utf16(bytes.str())), "") << entry.path();
    ++samples;
  }
  EXPECT_GE(samples, 3u);
}

// Forms whose printed text once did not read back: chains of powers, signed
// exponents and derivatives, a quote after a keyword used as a name, and
// let-expressions under powers, which brackets would break.
TEST(FileRoundTrip, FormsOnceMisprintedReadBack) {
  for (char const* item : {"x == a ^ b ^ c ^ d;", "x == a ^ -b ^ -c ^ -d;", "x == a ^ -(b ^ c);",
                           "x == (a.der.der.der)' + der(der(y + 1));", "x == (mode)' + (entry).' + initial.x;",
                           "x == let a = 1; in a; end ^ 2;", "x == 2 ^ -let a = 1; in a; end;",
                           "x == let a = 1; in a; end ^ -(+b) ^ c;", "x == let a = 1; in a; end ^ (1.)';",
                           "x == y .\\ let a = 1; in a; end ^ -b ^ c;", "x == q ^ 2 ^ -let a = 1; in a; end ^ 3;",
                           "x == q ^ - ~let a = 1; in a; end;", "x == a .^ ~(b) .^ let y = 1; in y; end .^ (c)';"}) {
    std::string const text = std::string("component M\n  equations\n    ") + item + "\n  end\nend\n";
    EXPECT_EQ(failure_of(u"M.vlx", tk::utf::utf8_to_utf16(text)), "") << item;
  }
}

// The generated corpus: 1,000 files of the default seed (100 under the
// sanitizers) unless the options ask for others. A failure names the seed and the file, and the smallest
// piece of it that fails alone.
TEST(FileRoundTrip, EveryGeneratedFileBuildsAndReadsBackAsItself) {
  auto const [seed, first, count] = test_support::corpus_run();
  std::size_t failures = 0;
  for (std::uint64_t index = first; index < first + count && failures < 3; ++index) {
    GeneratedFile const file = test_support::generated_file(seed, index);
    std::string const failure = failure_of(file.name, file.text);
    if (failure.empty()) continue;
    ++failures;
    ADD_FAILURE() << "seed " << seed << ", file " << index << " (" << tk::i18n::to_string(file.name)
                  << "; replay with VELTRIX_ROUNDTRIP_SEED=" << seed << " VELTRIX_ROUNDTRIP_FIRST=" << index
                  << " VELTRIX_ROUNDTRIP_COUNT=1): " << failure << "\n"
                  << smallest_failing_piece(file);
  }
}

}  // namespace
