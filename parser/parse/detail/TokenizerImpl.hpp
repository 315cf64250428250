#pragma once

#include <array>
#include <cstddef>
#include <qdf/LineColumn.hpp>
#include <veltrix/compiler/core/parser/parse/LexToken.hpp>
#include <veltrix/compiler/core/parser/parse/State.hpp>
#include <veltrix/compiler/core/parser/parse/Tokenizer.hpp>
#include <veltrix/compiler/core/parser/parse/detail/CharClass.hpp>
#include <veltrix/compiler/core/parser/parse/detail/StateUpdate.hpp>

namespace veltrix::compiler::core::detail {

// LF, VT, FF and CR, the characters of class LineEnd.
constexpr bool is_line_end(char16_t c) { return static_cast<char16_t>(c - u'\n') < 4; }
static_assert(char_class(u'\n') == CharClass::LineEnd && char_class(u'\r') == CharClass::LineEnd &&
              char_class(u'\t') != CharClass::LineEnd && char_class(u'\x0e') != CharClass::LineEnd);

// The kinds whose tokens may hold a line end: the line ends themselves, the
// whole lines of block comments, and the white space of a Ctrl-Z, which runs
// to the end of the text.
constexpr std::array<bool, kind_count> may_hold_line_end = [] {
  std::array<bool, kind_count> kinds{};
  for (Kind k : {EOL, SEOL, CEOL, IEOL, BLKSTART, BLKEND, BLKCOM, DEEP_COM, WHITE}) kinds[k] = true;
  return kinds;
}();

// The scanner proper. Positions are indices into the text; the text ends at
// end_, which a NUL as the last character moves one unit in.
class TokenizerImpl final : public Tokenizer {
 public:
  long tokenize(LexToken* out, std::size_t capacity, State& state, char16_t const* text, std::size_t length,
                bool* plain) override;
  void setInput(char16_t const* text, int length, bool endOfInputEndsLine) override;
  LexToken next() override {
    if (queueRead_ == queueCount_) {
      if (ended_) return LexToken::INVALID_TOKEN;
      queueRead_ = 0;
      queueCount_ = scan(queue_);
      if (queueCount_ == 0) {
        ended_ = true;
        return LexToken::INVALID_TOKEN;
      }
    }
    // Field by field: a copy of the whole token would read its padding too,
    // which the scanner's stores do not cover, and stall on them.
    LexToken const& queued = queue_[queueRead_++];
    LexToken const token{queued.length, queued.kind};
    apply(token);
    handOut(token);
    return token;
  }
  void setState(State const& state) override { state_ = state; }
  State& state() override { return state_; }
  void reset() override;
  void resetInBrackets() override;
  std::size_t position() const override { return pos_; }
  char16_t const* text() const override { return text_; }
  bool inBlockComment() const override { return state_.comDepth != 0; }
  qdf::LineColumn lineColumn(std::size_t offset) override {
    // No line ends between a line start and a later position on its line.
    if (offset >= outLineStart_ && offset <= outPos_) return qdf::LineColumn(outLine_, offset - outLineStart_);
    if (offset >= lastLineStart_ && offset <= lastPos_) return qdf::LineColumn(lastLine_, offset - lastLineStart_);
    return lineColumnByWalk(offset);
  }

 private:
  // The most tokens one scan writes: a comment, an EOLERR and its line end.
  static constexpr int max_batch = 3;

  void startText(char16_t const* text, std::size_t length, bool endOfInputEndsLine);
  void apply(LexToken token) { update_state(state_, status_, token, text_, end_, pos_); }
  // Moves the handed-out end past a token, counting the lines it ends.
  void handOut(LexToken token) {
    lastPos_ = outPos_;
    lastLine_ = outLine_;
    lastLineStart_ = outLineStart_;
    if (may_hold_line_end[token.kind]) countLines(outPos_, outPos_ + token.length);
    outPos_ += token.length;
  }
  // The answer of lineColumn for a position away from the handed-out end.
  qdf::LineColumn lineColumnByWalk(std::size_t offset);
  // Counts the line ends at from up to to into the handed-out line.
  void countLines(std::size_t from, std::size_t to);
  // Whether a line ends with the character at p, as lineColumn counts lines:
  // LF, and CR unless an LF follows.
  bool endsLineAt(std::size_t p) const {
    char16_t const c = text_[p];
    return c == u'\n' || (c == u'\r' && (p + 1 >= length_ || text_[p + 1] != u'\n'));
  }

  // Writes the 1 to 3 tokens that start at pos_ and moves pos_ past them;
  // 0 at the end of the input.
  int scan(LexToken* out);
  int scanEndOfInput(LexToken* out);
  int scanLineStart(LexToken* out);
  int scanCommandWord(LexToken* out);
  int scanToken(LexToken* out);
  int scanWord(LexToken* out, std::size_t p);
  int scanNumber(LexToken* out, std::size_t p);
  int scanQuoted(LexToken* out, std::size_t p, char16_t quote, Kind closed, Kind unclosed);
  int scanComment(LexToken* out, std::size_t p);
  int scanContinuation(LexToken* out, std::size_t p);
  int scanLineEnd(LexToken* out, std::size_t p);
  // A NUL as the last character ends the text: true when p is at one.
  bool endsAtNul(std::size_t p);

  char16_t at(std::size_t p) const { return p < end_ ? text_[p] : char16_t(0); }
  bool has(std::size_t p) const { return p < end_; }
  bool isContinuation(std::size_t p) const {
    return p + 2 < end_ && text_[p] == u'.' && text_[p + 1] == u'.' && text_[p + 2] == u'.';
  }
  // The first line end at p or after, or end_: comment text is passed over
  // four units at a time.
  std::size_t lineEndFrom(std::size_t p) const;
  // The length of the line end at p: CR and any line-end character after
  // it form one; 0 at the end of the text.
  std::size_t lineEndLength(std::size_t p) const {
    if (p >= end_) {
      return 0;
    }
    return text_[p] == u'\r' && p + 1 < end_ && is_line_end(text_[p + 1]) ? 2 : 1;
  }
  bool startsElement(std::size_t p) const;

  State state_;
  char16_t const* text_ = nullptr;
  std::size_t length_ = 0;  // the whole text, as lineColumn counts it
  std::size_t end_ = 0;     // where scanning stops
  std::size_t pos_ = 0;
  bool endOfInputEndsLine_ = false;
  bool ended_ = true;  // the scanner has reported the end of the input
  int status_ = NOTHING_YET;

  LexToken queue_[max_batch];
  int queueRead_ = 0;
  int queueCount_ = 0;

  // Lines are counted as tokens are handed out, so that the lexer's
  // question for the line and column of the token just handed out costs no
  // walk over its characters: `out` is where the handed-out tokens end and
  // the line and line start there; `last` the same where the last of them
  // starts.
  std::size_t outPos_ = 0;
  std::size_t outLine_ = 0;
  std::size_t outLineStart_ = 0;
  std::size_t lastPos_ = 0;
  std::size_t lastLine_ = 0;
  std::size_t lastLineStart_ = 0;

  // The last answer of a walk, for questions elsewhere in the text.
  std::size_t linePos_ = 0;
  std::size_t line_ = 0;
  std::size_t column_ = 0;
};

}  // namespace veltrix::compiler::core::detail
