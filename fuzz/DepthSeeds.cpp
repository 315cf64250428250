// Writes the shapes of the depth table as seeds for the parser fuzzer, one
// file per shape and size, into the directory it is given: each nesting
// shape at the parser's limit and one level beyond, each chain as long as
// fits in the largest input the fuzzing runs take (its first argument, in
// bytes). The shapes are the tests' own table, so seeds and tests never
// drift apart.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <veltrix/compiler/core/parser/parse/Parser.hpp>

#include "support/DepthShapes.hpp"

namespace {

using veltrix::compiler::core::Parser;
using veltrix::compiler::core::test_support::depth_shapes;
using veltrix::compiler::core::test_support::DepthShape;

// The fuzz target reads an even first byte as "ASCII text follows".
constexpr char ascii_form = '\n';

// Links that would overflow a walk that recursed once per link, even under
// AddressSanitizer's larger frames, when the size allows as many.
constexpr std::size_t chain_links = 60000;

std::string file_name(std::string_view shape, std::size_t size) {
  std::string name = "depth-";
  for (char c : shape) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
  return name + "-" + std::to_string(size);
}

void write(std::filesystem::path const& directory, DepthShape const& shape, std::size_t size) {
  std::ofstream file(directory / file_name(shape.name, size), std::ios::binary);
  file << ascii_form << shape.make(size).text;
  if (!file.flush()) throw std::runtime_error("cannot write a seed into " + directory.string());
}

// The most links whose text, with the form byte, fits in `max_len` bytes;
// every link of a shape adds the same number of bytes.
std::size_t links_within(DepthShape const& shape, std::size_t max_len) {
  std::size_t const one = shape.make(1).text.size() + 1, link = shape.make(2).text.size() + 1 - one;
  return max_len < one ? 0 : std::min(chain_links, 1 + (max_len - one) / link);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: " << argv[0] << " MAX_LEN DIRECTORY\n";
    return 2;
  }
  try {
    std::size_t const max_len = std::stoul(argv[1]);
    std::filesystem::path const directory = argv[2];
    std::filesystem::create_directories(directory);
    for (DepthShape const& shape : depth_shapes()) {
      if (shape.limited) {
        write(directory, shape, Parser::max_nesting);
        write(directory, shape, Parser::max_nesting + 1);
      } else if (std::size_t const links = links_within(shape, max_len); links > 1) {
        write(directory, shape, links);
      }
    }
  } catch (std::exception const& failure) {
    std::cerr << argv[0] << ": " << failure.what() << "\n";
    return 1;
  }
  return 0;
}
