#pragma once

#include <cstddef>
#include <memory>
#include <qdf/AsciiString.hpp>
#include <qdf/FileBuffer.hpp>
#include <qdf/FileName.hpp>
#include <qdf/LineColumn.hpp>
#include <qdf/TableString.hpp>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/parse/MarkupListener.hpp>
#include <veltrix/compiler/core/parser/parse/Token.hpp>
#include <veltrix/compiler/core/parser/parse/Tokenizer.hpp>

namespace veltrix::compiler::core {

namespace detail {
class TextCache;
class TokenizerImpl;
}  // namespace detail

// Stands between the scanner and the parser: converts scanner kinds to token
// codes, drops white space, hands comments to the markup listener, and
// returns the rest as located tokens. It also turns the end of the input
// inside a block comment into one INCOMPLETE_COMMENT and the identifier
// "value" into VALUE. Syntax problems pass on as error tokens; the parser
// reports them.
class VELTRIX_CORE_API Lexer {
 public:
  using Buffer = qdf::FileBuffer<char16_t, qdf::FileBufferDisplay<char16_t>>;

  // Shares the buffer's text, which never changes, so the caller may drop
  // the buffer. Throws qdf::MessageException with TextTooLong for a text of
  // 2^31 units or more.
  explicit Lexer(Buffer buffer);
  // The text's characters become the UTF-16 source; tokens carry `name`.
  Lexer(qdf::AsciiString const& text, qdf::FileName name);
  Lexer(Lexer const&) = delete;
  Lexer& operator=(Lexer const&) = delete;
  ~Lexer();

  // The next token that is neither white space nor markup; EOI at the end,
  // and again on every later call. Throws qdf::MessageException with
  // LineColumnTooLarge when the token's position cannot be told as line and
  // column; exceptions of the listener pass through.
  Token next();

  // Comments are reported to a clone of `listener` from now on; comments
  // already read are not repeated.
  void markupListener(MarkupListener const& listener);
  // Hands the `length` units at `offset` and their position to the listener,
  // when one is set. Throws std::out_of_range for a stretch beyond the text
  // and, like next, LineColumnTooLarge.
  void markupNotify(std::size_t offset, std::size_t length);

  // Some bracket opened in the text read so far is still open.
  bool areParensUnbalanced() const;
  qdf::FileName const& fileName() const { return fileName_; }
  Tokenizer& tokenizer();
  Tokenizer const& tokenizer() const;

 private:
  // The scanner's line and column of `offset`, failing as next does.
  qdf::LineColumn lineColumnAt(std::size_t offset);
  // Takes the scanner tokens that form one piece of markup with a
  // continuation of `length` units (its comment, then its line end) and
  // returns the length of the whole piece.
  std::size_t continuationLength(std::size_t length);

  qdf::FileName fileName_;
  // Held as the one implementation, so that the calls for every token are
  // direct.
  std::unique_ptr<detail::TokenizerImpl> tokenizer_;
  // Where the next scanner token starts: the sum of the lengths taken so far.
  std::size_t offset_ = 0;
  bool incompleteCommentGiven_ = false;
  std::unique_ptr<MarkupListener> listener_;
  // Read by the scanner; shared with the caller's buffer, never changed.
  std::shared_ptr<std::vector<char16_t> const> text_;
  std::unique_ptr<detail::TextCache> texts_;
  // The text of the tokens that keep none.
  qdf::UTableString noText_;
};

}  // namespace veltrix::compiler::core
