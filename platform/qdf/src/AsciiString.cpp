/*
 * Admits text only when each code unit is below 128; any other text is refused with NotAscii,
 * which carries it as UTF-16.
 */
#include <qdf/AsciiString.hpp>
#include <tk/utf.hpp>

namespace qdf {

NotAscii::NotAscii(std::u16string text)
    : MessageException(Message(catalog_core::BaseMsgID("quadrel:qdf", "NotAscii", 1, {std::move(text)}))) {}

AsciiString::AsciiString(std::string_view text) : text_(text) {
  for (char c : text_)
    if (static_cast<unsigned char>(c) >= 128) throw NotAscii(tk::utf::utf8_to_utf16(text_));
}

namespace detail {

bool AsciiStringCheck::valid(std::u16string_view text) noexcept {
  for (char16_t c : text)
    if (c >= 128) return false;
  return true;
}

AsciiString AsciiStringCheck::make(std::u16string_view text) {
  if (!valid(text)) throw NotAscii(std::u16string(text));
  // Narrowing char16_t to char loses nothing here, since valid() has found each unit below 128.
  return AsciiString(std::string(text.begin(), text.end()));
}

}  // namespace detail

}  // namespace qdf
