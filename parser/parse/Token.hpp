#pragma once

#include <cstdint>
#include <iosfwd>
#include <qdf/Digest.hpp>
#include <qdf/Location.hpp>
#include <qdf/Range.hpp>
#include <qdf/TableString.hpp>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/parse/TokenId.hpp>

namespace veltrix::compiler::core {

class Token;
// Moves the token to the default location; code and text stay.
VELTRIX_CORE_API void strip_annotation_inplace(Token& token);

// One lexical token as the parser sees it: its code, where it starts, and
// its text. Only codes whose text varies (identifiers, numbers, strings,
// command words, shell escapes) and the reserved keywords keep their text,
// so operators and punctuation cost no interning.
class VELTRIX_CORE_API Token {
 public:
  // The longest identifier; longer ones are cut with a warning.
  static constexpr unsigned long max_name_length = 63;

  // EMPTYTOKEN with no text at the default location.
  Token() = default;
  // Keeps the first `length` units at `text` when `code` stores its text; a
  // null `text` gives the empty text. An identifier longer than
  // max_name_length is reported (MaxNameLengthExceeded) and cut.
  Token(TokenId::Value code, qdf::Location const& location, char16_t const* text, unsigned long length);

  TokenId::Value code() const { return code_; }
  qdf::Location const& location() const { return location_; }
  qdf::UTableString const& text() const { return text_; }

  // From the start over the stored text, on the start's line; empty when
  // no text is stored.
  qdf::Range range() const;

  // Replaces the text under the rules of the constructor.
  void text(char16_t const* text, unsigned long length);

  // The token with `code` at the same place, its text passed again through
  // the rules of the constructor.
  Token recode(TokenId::Value code) const;

  // Same code and text; the location is ignored, as the parse tree's
  // equality wants.
  bool equal(Token const& other) const { return code_ == other.code_ && text_ == other.text_; }

  // Whether tokens of `code` keep their text; false for a code outside
  // FILE_LINE_COLUMN to VALUE.
  static bool storeText(TokenId::Value code);

  friend void swap(Token& a, Token& b) noexcept;
  friend void strip_annotation_inplace(Token& token);

 private:
  friend class Lexer;

  // A token over a text interned already, which must be what the public
  // constructor keeps for `code`.
  Token(TokenId::Value code, qdf::Location const& location, qdf::UTableString const& text) noexcept
      : text_(text), location_(location), code_(code) {}

  // The text a token of `code` keeps of the `length` units at `text`.
  static qdf::UTableString keptText(TokenId::Value code, qdf::Location const& location, char16_t const* text,
                                    unsigned long length);

  qdf::UTableString text_;
  qdf::Location location_;
  TokenId::Value code_ = TokenId::EMPTYTOKEN;
};

// Code, text, file name and line/column all equal.
VELTRIX_CORE_API bool operator==(Token const& a, Token const& b);
// 0 equal, 1 less, 2 greater: by code, text (unsigned units, a proper prefix
// first), file name, then line/column.
VELTRIX_CORE_API int compare(Token const& a, Token const& b);
// The fold from 0 over the code, the location's hash and the text's hash.
VELTRIX_CORE_API std::uint64_t hash_value(Token const& token);
// The code (4 bytes big-endian), the location, then the text's units (2 bytes
// big-endian each). The digest thus includes the position.
VELTRIX_CORE_API void incorporate_data(qdf::DigestSink& sink, Token const& token);
// Debugging form: the code's name in 10 columns, the location, and the text
// (when stored) in ASCII form in 33 columns.
VELTRIX_CORE_API std::ostream& operator<<(std::ostream& out, Token const& token);

inline void swap(Token& a, Token& b) noexcept {
  using std::swap;
  swap(a.text_, b.text_);
  swap(a.location_, b.location_);
  swap(a.code_, b.code_);
}

}  // namespace veltrix::compiler::core
