#pragma once

#include <boost/optional.hpp>
#include <compare>
#include <cstdint>
#include <qdf/Exception.hpp>
#include <qdf/TableString.hpp>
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
struct MessageIdCheck {
  static bool valid(std::string_view text) noexcept;
  static bool valid(std::u16string_view text) noexcept;
  // Throws InvalidMessageId when `text` breaks the rule.
  static MessageId make(std::string_view text);
  static MessageId make(std::u16string_view text);
};

}  // namespace detail

// The identifier of a message in a catalog, as interned narrow text.
class MessageId {
 public:
  // The empty ID.
  MessageId() = default;

  // The ID spelled by `text`, or none when the text breaks the rule of
  // detail::MessageIdCheck. The empty text gives the empty ID.
  static boost::optional<MessageId> make(std::string_view text);
  static boost::optional<MessageId> make(std::u16string_view text);

  TableString const& text() const noexcept { return text_; }
  char const* data() const noexcept { return text_.data(); }
  std::size_t size() const noexcept { return text_.size(); }
  bool empty() const noexcept { return text_.empty(); }
  std::string_view view() const noexcept { return text_.view(); }
  std::uint64_t hash() const noexcept { return text_.hash(); }

  friend bool operator==(MessageId const&, MessageId const&) = default;
  // By text: bytes as signed values, a proper prefix first.
  friend std::strong_ordering operator<=>(MessageId const& a, MessageId const& b) { return a.text_ <=> b.text_; }

 private:
  friend struct detail::MessageIdCheck;
  explicit MessageId(TableString checked) : text_(checked) {}

  TableString text_;
};

}  // namespace qdf
