/*
 * Pins the exact numbers that hash_fold gives and the exact bytes that the digest functions pass
 * to a sink. The digest tests hand a Recorder's sink to those functions and then compare the
 * recorded calls, which fixes the bytes as well as their split into calls.
 */
#include <gtest/gtest.h>

#include <qdf/Digest.hpp>
#include <qdf/Hash.hpp>
#include <qdf/Location.hpp>
#include <string>

namespace {

TEST(Hash, CombineStepMatchesTheFixedValues) {
  EXPECT_EQ(qdf::hash_fold(0, 0), 0xe6546b64ULL);
  EXPECT_EQ(qdf::hash_fold(0, 0, 0), 0xcb34c5ae03d8f098ULL);
  // An all-ones value mixes to 0x6ab7f64bb03ad9a1 before it meets the seed.
  constexpr std::uint64_t m = 0xc6a4a7935bd1e995ULL;
  EXPECT_EQ(qdf::hash_fold(0, ~0ULL), 0x6ab7f64bb03ad9a1ULL * m + 0xe6546b64ULL);
}

// Records every sink call as one string of bytes.
struct Recorder {
  std::vector<std::string> calls;
  // The sink holds a pointer to this Recorder, so the Recorder has to outlive it.
  qdf::DigestSink sink() {
    return [this](char const* data, unsigned long size) { calls.emplace_back(data, size); };
  }
};

TEST(Digest, WordsAreBigEndian) {
  Recorder r;
  auto sink = r.sink();
  qdf::digest_be32(sink, 0x01020304u);
  qdf::digest_be64(sink, 0x0102030405060708ULL);
  // Each UTF-16 unit arrives as a call of its own, so these two units bring the total to four
  // calls.
  qdf::digest_utf16(sink, u"A\u20ac");
  ASSERT_EQ(r.calls.size(), 4u);
  EXPECT_EQ(r.calls[0], std::string("\x01\x02\x03\x04", 4));
  EXPECT_EQ(r.calls[1], std::string("\x01\x02\x03\x04\x05\x06\x07\x08", 8));
  // The explicit length keeps the leading zero byte, which would otherwise end the string at once.
  EXPECT_EQ(r.calls[2], std::string("\x00\x41", 2));
  EXPECT_EQ(r.calls[3], std::string("\x20\xac", 2));
}

TEST(Digest, LocationIsFileUnitsThenLineAndColumn) {
  Recorder r;
  auto sink = r.sink();
  qdf::incorporate_data(sink, qdf::Location(qdf::FileName(u"f"), qdf::LineColumn(2, 0x10203)));
  ASSERT_EQ(r.calls.size(), 3u);
  EXPECT_EQ(r.calls[0], std::string("\x00\x66", 2));
  EXPECT_EQ(r.calls[1], std::string("\x00\x00\x00\x02", 4));
  EXPECT_EQ(r.calls[2], std::string("\x00\x01\x02\x03", 4));
}

}  // namespace
