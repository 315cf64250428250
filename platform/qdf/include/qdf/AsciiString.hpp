#pragma once

#pragma GCC visibility push(default)

#include <qdf/Exception.hpp>
#include <string>
#include <string_view>

namespace qdf {

// Text that holds only 7-bit characters.
class AsciiString {
 public:
  AsciiString() = default;
  // Throws NotAscii when a character is 128 or above.
  explicit AsciiString(std::string_view text);

  char const* data() const { return text_.data(); }
  std::size_t size() const { return text_.size(); }
  char operator[](std::size_t i) const { return text_[i]; }
  std::string const& str() const { return text_; }

 private:
  std::string text_;
};

// A text with a character of 128 or above was taken for ASCII.
class NotAscii : public MessageException {
 public:
  explicit NotAscii(std::u16string text);
};

namespace detail {

// The ASCII rule for UTF-16 text: every unit below 128.
struct AsciiStringCheck {
  static bool valid(std::u16string_view text) noexcept;
  // The text with each unit as one byte; throws NotAscii when it breaks the
  // rule.
  static AsciiString make(std::u16string_view text);
};

}  // namespace detail

}  // namespace qdf

#pragma GCC visibility pop
