/*
 * Feeds integers and UTF-16 text to a digest sink, most significant byte first, so the digest does
 * not depend on the host's byte order.
 */
#include <qdf/Digest.hpp>

namespace qdf {

void digest_be32(DigestSink& sink, std::uint32_t value) {
  char const bytes[4] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
                         static_cast<char>(value)};
  sink(bytes, 4);
}

void digest_be64(DigestSink& sink, std::uint64_t value) {
  char bytes[8];
  // i = 0 shifts by 56 and takes the top byte; i = 7 shifts by 0.
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>(value >> (56 - 8 * i));
  sink(bytes, 8);
}

void digest_utf16(DigestSink& sink, std::u16string_view text) {
  for (char16_t unit : text) {
    char const bytes[2] = {static_cast<char>(unit >> 8), static_cast<char>(unit)};
    sink(bytes, 2);
  }
}

}  // namespace qdf
