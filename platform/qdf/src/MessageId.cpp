/*
 * Checks message ids, which are two or more identifiers joined by single colons, and makes them
 * from narrow or UTF-16 text. One template scans both encodings, so they follow the same rule.
 */
#include <qdf/MessageId.hpp>

namespace qdf {

namespace {

template <class Char>
bool validMessageId(std::basic_string_view<Char> text) noexcept {
  // The empty text is accepted as a special case, before the count of identifiers matters.
  if (text.empty()) return true;
  auto const letter = [](Char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  auto const digit = [](Char c) { return c >= '0' && c <= '9'; };
  std::size_t identifiers = 0;
  std::size_t i = 0;
  while (true) {
    // Each round must begin with a letter, which refuses a leading, doubled or trailing colon:
    // after "a:" i is 2, the end.
    if (i == text.size() || !letter(text[i])) return false;
    while (++i < text.size() && (letter(text[i]) || digit(text[i]) || text[i] == '_')) {
    }
    ++identifiers;
    // "a:b" ends with two identifiers and passes; "ab" ends with one and fails.
    if (i == text.size()) return identifiers >= 2;
    if (text[i] != ':') return false;
    ++i;
  }
}

}  // namespace

InvalidMessageId::InvalidMessageId(std::u16string text)
    : MessageException(Message(detail::invalid_text_message("InvalidMessageId", std::move(text)))) {}

bool detail::MessageIdRule::accepts(std::string_view text) noexcept { return validMessageId(text); }
bool detail::MessageIdRule::accepts(std::u16string_view text) noexcept { return validMessageId(text); }

boost::optional<MessageId> MessageId::make(std::string_view text) {
  if (!detail::MessageIdCheck::valid(text)) return boost::none;
  return detail::MessageIdCheck::make(text);
}

boost::optional<MessageId> MessageId::make(std::u16string_view text) {
  if (!detail::MessageIdCheck::valid(text)) return boost::none;
  return detail::MessageIdCheck::make(text);
}

}  // namespace qdf
