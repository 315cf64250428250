#pragma once

#include <cstdint>
#include <initializer_list>
#include <qdf/Digest.hpp>
#include <qdf/Hash.hpp>
#include <qdf/NbId.hpp>
#include <string>
#include <vector>

namespace ast_test {

// The hash of an identifier record: its text hash, then the ignored range.
inline std::uint64_t ident_hash(char const* text) { return qdf::hash_fold(0, qdf::NbId(text).hash(), 0); }

// Records every call of the sink as one string of bytes.
struct Recorder {
  std::vector<std::string> calls;
  qdf::DigestSink sink() {
    return [this](char const* bytes, unsigned long count) { calls.emplace_back(bytes, count); };
  }
};

// The calls that incorporate_data makes of the sink for `value`.
template <class T>
std::vector<std::string> digest_of(T const& value) {
  Recorder recorder;
  qdf::DigestSink sink = recorder.sink();
  incorporate_data(sink, value);
  return recorder.calls;
}

// A word of the digest: 8 bytes, most significant first.
inline std::string word(std::uint64_t value) {
  std::string bytes(8, '\0');
  for (int i = 7; i >= 0; --i, value >>= 8) bytes[static_cast<std::size_t>(i)] = static_cast<char>(value & 0xff);
  return bytes;
}

inline std::string bytes(std::initializer_list<int> values) {
  std::string out;
  for (int const v : values) out += static_cast<char>(v);
  return out;
}

using Calls = std::vector<std::string>;

}  // namespace ast_test
