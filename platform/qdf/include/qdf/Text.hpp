#pragma once

#pragma GCC visibility push(default)

#include <ios>
#include <iosfwd>
#include <string>
#include <string_view>

namespace qdf {

// UTF-16 in the local narrow encoding (UTF-8) and back; malformed input
// becomes U+FFFD.
std::string ustring_to_local_encoded_string(std::u16string_view text);
std::u16string utf8_string_to_ustring(std::string_view text);

// Writes one character in ASCII form: printable ASCII as itself, every other
// character as "\uXXXX" (four lower-case hexadecimal digits).
void to_ascii(std::ostream& out, char16_t c);

// The text with the ASCII capitals A to Z made small; every other byte stays.
std::string lower(std::string_view text);

// Makes a stream independent of the global locale (no digit grouping, "."
// as decimal point), so numbers print the same everywhere.
void setup_stream_locale(std::ios_base& stream);

}  // namespace qdf

#pragma GCC visibility pop
