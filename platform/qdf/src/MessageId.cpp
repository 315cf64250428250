#include <qdf/MessageId.hpp>

namespace qdf {

namespace {

catalog_core::BaseMsgID invalidMessageIdMessage(std::u16string text) {
  return catalog_core::BaseMsgID("quadrel:qdf", "InvalidMessageId", 1, {std::move(text)});
}

template <class Char>
bool validMessageId(std::basic_string_view<Char> text) noexcept {
  if (text.empty()) return true;
  auto const letter = [](Char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  auto const digit = [](Char c) { return c >= '0' && c <= '9'; };
  std::size_t identifiers = 0;
  std::size_t i = 0;
  while (true) {
    if (i == text.size() || !letter(text[i])) return false;
    while (++i < text.size() && (letter(text[i]) || digit(text[i]) || text[i] == '_')) {
    }
    ++identifiers;
    if (i == text.size()) return identifiers >= 2;
    if (text[i] != ':') return false;
    ++i;
  }
}

}  // namespace

InvalidMessageId::InvalidMessageId(std::u16string text)
    : MessageException(Message(invalidMessageIdMessage(std::move(text)))) {}

namespace detail {

bool MessageIdCheck::valid(std::string_view text) noexcept { return validMessageId(text); }
bool MessageIdCheck::valid(std::u16string_view text) noexcept { return validMessageId(text); }

MessageId MessageIdCheck::make(std::string_view text) {
  if (!valid(text)) throw InvalidMessageId(std::u16string(text.begin(), text.end()));
  return MessageId(TableString(text));
}

MessageId MessageIdCheck::make(std::u16string_view text) {
  if (!valid(text)) throw InvalidMessageId(std::u16string(text));
  // Valid IDs are ASCII, so each unit is one byte.
  return MessageId(TableString(std::string(text.begin(), text.end())));
}

}  // namespace detail

boost::optional<MessageId> MessageId::make(std::string_view text) {
  if (!detail::MessageIdCheck::valid(text)) return boost::none;
  return detail::MessageIdCheck::make(text);
}

boost::optional<MessageId> MessageId::make(std::u16string_view text) {
  if (!detail::MessageIdCheck::valid(text)) return boost::none;
  return detail::MessageIdCheck::make(text);
}

}  // namespace qdf
