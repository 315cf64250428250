#pragma once

#pragma GCC visibility push(default)

#include <boost/optional.hpp>
#include <qdf/CheckedText.hpp>
#include <qdf/Exception.hpp>
#include <string>
#include <string_view>

namespace qdf {

class MessageId;

// A text that is no message ID was made into one; the argument is the text.
class InvalidMessageId : public MessageException {
 public:
  explicit InvalidMessageId(std::u16string text);
};

namespace detail {

// The message-ID rule: two or more identifiers ([A-Za-z][A-Za-z0-9_]*)
// joined by ":", as in "component:name". The empty text passes too and
// makes the empty ID, which stands for "no ID".
struct MessageIdRule {
  using Error = InvalidMessageId;
  static bool accepts(std::string_view text) noexcept;
  static bool accepts(std::u16string_view text) noexcept;
};
// valid(text), and make(text), which throws InvalidMessageId when `text`
// breaks the rule.
using MessageIdCheck = TextCheck<MessageId, MessageIdRule>;

}  // namespace detail

// The identifier of a message in a catalog, as interned narrow text.
class MessageId : public detail::CheckedText<MessageId> {
 public:
  // The empty ID.
  MessageId() = default;

  // The ID spelled by `text`, or none when the text breaks the rule of
  // detail::MessageIdCheck. The empty text gives the empty ID.
  static boost::optional<MessageId> make(std::string_view text);
  static boost::optional<MessageId> make(std::u16string_view text);

 private:
  friend detail::MessageIdCheck;
  explicit MessageId(TableString checked) : CheckedText(checked) {}
};

}  // namespace qdf

#pragma GCC visibility pop
