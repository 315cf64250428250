#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <veltrix/compiler/core/parser/parse/Parser.hpp>

#include "Corpus.hpp"

namespace veltrix::compiler::core {
namespace {

// FNV-1a over bytes, 64 bits.
class Fnv {
 public:
  void add(char const* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
      value_ ^= static_cast<unsigned char>(data[i]);
      value_ *= 0x100000001b3ULL;
    }
  }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

// A stream that keeps nothing but the hash of what is written to it.
class HashingBuffer : public std::streambuf {
 public:
  std::uint64_t value() const { return hash_.value(); }

 protected:
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      char const byte = traits_type::to_char_type(c);
      hash_.add(&byte, 1);
    }
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(char const* data, std::streamsize size) override {
    hash_.add(data, static_cast<std::size_t>(size));
    return size;
  }

 private:
  Fnv hash_;
};

// Three views of one tree: its digest image, its text form (every node on a
// line of its own at its depth, every token with its code, location and
// text), and its hash. Between them a change of shape, code, text or
// location shows.
struct TreeDigests {
  std::uint64_t image;
  std::uint64_t text;
  std::uint64_t hash;
  friend bool operator==(TreeDigests const&, TreeDigests const&) = default;
};

TreeDigests digests_of(ParseTree const& tree) {
  Fnv image;
  qdf::DigestSink sink = [&image](char const* data, unsigned long size) { image.add(data, size); };
  incorporate_data(sink, tree);
  HashingBuffer text;
  std::ostream out(&text);
  out << tree;
  return {image.value(), text.value(), hash_value(tree)};
}

struct Fixture {
  std::u16string_view file;
  TreeDigests digests;
};

// The rows this test prints for each file it fails on ("now:"); a new
// corpus makes them again, a change of the parser must leave them.
constexpr Fixture fixtures[] = {
#include "parser/parse/CorpusTreeDigests.inc"
};

std::string row(std::u16string_view file, TreeDigests const& d) {
  std::ostringstream text;
  text << std::hex << std::setfill('0') << "    {u\"" << std::string(file.begin(), file.end()) << "\", {0x"
       << std::setw(16) << d.image << "ULL, 0x" << std::setw(16) << d.text << "ULL, 0x" << std::setw(16) << d.hash
       << "ULL}},";
  return text.str();
}

TEST(CorpusTree, TheBenchmarkCorpusParsesToTheTreesOfTheFixture) {
  auto const& buffers = bench::corpus_buffers();
  ASSERT_EQ(std::size(fixtures), buffers.size());
  for (std::size_t i = 0; i < buffers.size(); ++i) {
    std::u16string const name = buffers[i].fileName().str();
    TreeDigests const found = digests_of(Parser(buffers[i]).parse());
    EXPECT_EQ(fixtures[i].file, name);
    EXPECT_TRUE(found == fixtures[i].digests) << "now:\n" << row(name, found);
  }
}

}  // namespace
}  // namespace veltrix::compiler::core
