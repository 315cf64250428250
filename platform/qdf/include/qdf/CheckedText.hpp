#pragma once

#pragma GCC visibility push(default)

#include <catalog_core/BaseMsgID.hpp>
#include <compare>
#include <cstdint>
#include <qdf/TableString.hpp>
#include <string>
#include <string_view>

namespace qdf {
namespace detail {

// The message of the exception that refuses a text breaking a rule:
// component "quadrel:qdf", the exception's name and the text as the one
// argument.
catalog_core::BaseMsgID invalid_text_message(char const* name, std::u16string text);

// Makes interned texts of kind Text from outside text that passes the rule
// `Rule::accepts` (for narrow and UTF-16 text), and refuses any other with
// a `Rule::Error` holding the text. Accepted texts are ASCII, so each UTF-16
// unit becomes one byte. Text gives this class access to its constructor
// from the checked table string.
template <class Text, class Rule>
struct TextCheck {
  static bool valid(std::string_view text) noexcept { return Rule::accepts(text); }
  static bool valid(std::u16string_view text) noexcept { return Rule::accepts(text); }
  static Text make(std::string_view text) {
    if (!valid(text)) throw typename Rule::Error(std::u16string(text.begin(), text.end()));
    return Text(TableString(text));
  }
  static Text make(std::u16string_view text) {
    if (!valid(text)) throw typename Rule::Error(std::u16string(text));
    return Text(TableString(std::string(text.begin(), text.end())));
  }
};

// An interned narrow text that passed the rule of its kind (or the empty
// text of a default-constructed one), held as its table string.
template <class Text>
class CheckedText {
 public:
  TableString const& text() const noexcept { return text_; }
  char const* data() const noexcept { return text_.data(); }
  std::size_t size() const noexcept { return text_.size(); }
  bool empty() const noexcept { return text_.empty(); }
  std::string_view view() const noexcept { return text_.view(); }
  std::string str() const { return text_.str(); }
  std::uint64_t hash() const noexcept { return text_.hash(); }

  friend bool operator==(Text const& a, Text const& b) noexcept { return a.text() == b.text(); }
  // By text: bytes as signed values, a proper prefix first.
  friend std::strong_ordering operator<=>(Text const& a, Text const& b) noexcept { return a.text() <=> b.text(); }

 protected:
  CheckedText() = default;
  explicit CheckedText(TableString checked) noexcept : text_(checked) {}

 private:
  TableString text_;
};

}  // namespace detail
}  // namespace qdf

#pragma GCC visibility pop
