/*
 * Converts between UTF-16 and UTF-8, escapes characters to ASCII, lowers ASCII capitals and sets a
 * stream to the classic locale.
 */
#include <locale>
#include <ostream>
#include <qdf/Text.hpp>
#include <tk/utf.hpp>

namespace qdf {

std::string ustring_to_local_encoded_string(std::u16string_view text) { return tk::utf::utf16_to_utf8(text); }

std::u16string utf8_string_to_ustring(std::string_view text) { return tk::utf::utf8_to_utf16(text); }

void to_ascii(std::ostream& out, char16_t c) {
  if (c >= 0x20 && c < 0x7F) {
    out.put(static_cast<char>(c));
    return;
  }
  static constexpr char digits[] = "0123456789abcdef";
  char const escaped[6] = {'\\',           'u', digits[(c >> 12) & 0xF], digits[(c >> 8) & 0xF], digits[(c >> 4) & 0xF],
                           digits[c & 0xF]};
  // The array has no closing zero, so it is written by length.
  out.write(escaped, 6);
}

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

void setup_stream_locale(std::ios_base& stream) { stream.imbue(std::locale::classic()); }

}  // namespace qdf
