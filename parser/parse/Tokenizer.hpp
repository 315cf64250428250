#pragma once

#include <cstddef>
#include <qdf/LineColumn.hpp>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/parse/LexToken.hpp>
#include <veltrix/compiler/core/parser/parse/State.hpp>

namespace veltrix::compiler::core {

// The hand-written scanner: turns a UTF-16 text, held by pointer and length
// and never copied, into LexTokens. It never fails on the text: every
// character ends up in some token, and problems become error kinds that
// later stages report. It allocates nothing.
class VELTRIX_CORE_API Tokenizer {
 public:
  // The longest text the scanner accepts, in UTF-16 units: 2^31 - 1.
  static constexpr std::size_t max_length = 0x7FFFFFFF;

  virtual ~Tokenizer();

  // A new scanner in the initial state without a text; the caller owns it.
  // setInput must come before the first next.
  static Tokenizer* create();

  // True when the text is an ASCII letter followed by ASCII letters, digits
  // and "_".
  static bool isNbId(char16_t const* text, std::size_t length);
  // True when the text is exactly a reserved word.
  static bool isReservedWord(char16_t const* text, std::size_t length);

  // `length` as setInput takes it; throws qdf::MessageException with
  // TextTooLong when it exceeds max_length.
  static int checkedLength(std::size_t length);

  // Scans a whole text in one call, starting from `state` and updating it.
  // Writes the tokens to `out` (capacity at least 3; with 4 or more, at most
  // capacity - 1 are written) and returns their count, or -1, leaving
  // `state` and `*plain` alone, when they do not fit up to a line start.
  // `*plain` (when `plain` is not null) tells whether a statement began
  // and only plain code tokens followed. Throws like checkedLength before
  // reading the text. Afterwards setInput is needed again before next.
  virtual long tokenize(LexToken* out, std::size_t capacity, State& state, char16_t const* text, std::size_t length,
                        bool* plain) = 0;
  // Starts a new text from the initial state at position 0; `text` may be
  // null when `length` is 0. With `endOfInputEndsLine`, a text that does
  // not end with a line end gets a zero-length one. Throws
  // qdf::MessageException with TextTooLong for a negative length; callers
  // holding a size_t pass it through checkedLength.
  virtual void setInput(char16_t const* text, int length, bool endOfInputEndsLine) = 0;
  // The next token; LexToken::INVALID_TOKEN at the end of the input, and
  // again on every later call.
  virtual LexToken next() = 0;
  // Replaces the state; the pending tokens and the position stay.
  virtual void setState(State const& state) = 0;
  virtual State& state() = 0;
  // As after a statement in a file: IN_FILE, SAW_OPER, all else 0.
  virtual void reset() = 0;
  // reset(), then as inside one open square bracket.
  virtual void resetInBrackets() = 0;
  // The end of the last scanned batch of tokens (up to three tokens are
  // scanned ahead of those handed out).
  virtual std::size_t position() const = 0;
  virtual char16_t const* text() const = 0;
  // Some block comment is open.
  virtual bool inBlockComment() const = 0;
  // The line and the column, both counted from 0, of a text position. LF,
  // CR and CR LF end lines. Requests in increasing order cost only the
  // characters between them. Throws qdf::LineColumn::ValueTooLarge.
  virtual qdf::LineColumn lineColumn(std::size_t offset) = 0;

  State const& state() const { return const_cast<Tokenizer&>(*this).state(); }

  // A size_t length would be cut to int without a word: use checkedLength.
  void setInput(char16_t const* text, std::size_t length, bool endOfInputEndsLine) = delete;
};

}  // namespace veltrix::compiler::core
