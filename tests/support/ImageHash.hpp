#pragma once

#include <cstdint>
#include <qdf/Digest.hpp>

namespace veltrix::compiler::core::test_support {

// What the digest of `node` writes, hashed as it comes (FNV-1a), never
// kept: images of deep trees are large.
template <class Node>
std::uint64_t image_hash(Node const& node) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  qdf::DigestSink sink = [&hash](char const* data, unsigned long size) {
    for (unsigned long i = 0; i < size; ++i) hash = (hash ^ static_cast<unsigned char>(data[i])) * 0x100000001b3ULL;
  };
  incorporate_data(sink, node);
  return hash;
}

}  // namespace veltrix::compiler::core::test_support
