#pragma once

#include <cstdint>
#include <ostream>
#include <streambuf>
#include <veltrix/compiler/core/parser/parse/ParseTree.hpp>

#include "support/ImageHash.hpp"

// Fingerprints of the text form and of the digest image of a parse tree,
// made as the walks stream them out, so that trees too deep to print into
// memory can still be told apart.
namespace veltrix::compiler::core::test_support {

// What a walk writes, counted, never kept: the text form of a chain of n
// links holds about n^2 blanks of indentation, written in large blocks. The
// short pieces (names, tokens, line ends) are hashed as well.
class CountingBuffer : public std::streambuf {
 public:
  std::uint64_t bytes = 0;
  std::uint64_t lines = 0;
  std::uint64_t hash = 0xcbf29ce484222325ULL;

 protected:
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      char const byte = traits_type::to_char_type(c);
      xsputn(&byte, 1);
    }
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(char const* data, std::streamsize size) override {
    bytes += static_cast<std::uint64_t>(size);
    if (size > 64) return size;
    for (std::streamsize i = 0; i < size; ++i) {
      hash = (hash ^ static_cast<unsigned char>(data[i])) * 0x100000001b3ULL;
      lines += data[i] == '\n';
    }
    return size;
  }
};

struct TextForm {
  std::uint64_t bytes, lines, hash;
  friend bool operator==(TextForm const&, TextForm const&) = default;
};

inline TextForm text_form(ParseTree const& tree) {
  CountingBuffer buffer;
  std::ostream out(&buffer);
  tree.out(out, 0);
  return {buffer.bytes, buffer.lines, buffer.hash};
}

}  // namespace veltrix::compiler::core::test_support
