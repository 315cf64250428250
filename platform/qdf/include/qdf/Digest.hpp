#pragma once

#pragma GCC visibility push(default)

#include <cstdint>
#include <functional>
#include <string_view>

namespace qdf {

// Receives the canonical byte image of a value, piece by piece.
using DigestSink = std::function<void(char const*, unsigned long)>;

void digest_be32(DigestSink& sink, std::uint32_t value);
void digest_be64(DigestSink& sink, std::uint64_t value);
// Each UTF-16 unit as two bytes, high byte first, one call per unit.
void digest_utf16(DigestSink& sink, std::u16string_view text);

}  // namespace qdf

#pragma GCC visibility pop
