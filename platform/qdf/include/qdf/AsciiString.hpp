#pragma once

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

}  // namespace qdf
