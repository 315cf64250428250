/*
 * Cuts a UTF-16 text into tokens, each a length and a kind, in one forward pass. The scanner and
 * its State take turns: scan reads state_ to settle ambiguous characters, writes up to three
 * tokens and moves pos_, and apply then folds those tokens into state_ before the next scan.
 * Tokens of length 0 stand for things the text does not spell out, such as an implied comma, an
 * error mark or a missing last line end. Because tokenize takes the State from its caller and
 * hands it back, a text can be scanned in pieces that end at line starts.
 */
#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <qdf/Exception.hpp>
#include <veltrix/compiler/core/parser/parse/ParseDiagnostics.hpp>
#include <veltrix/compiler/core/parser/parse/Tokenizer.hpp>
#include <veltrix/compiler/core/parser/parse/detail/CharClass.hpp>
#include <veltrix/compiler/core/parser/parse/detail/KindTable.hpp>
#include <veltrix/compiler/core/parser/parse/detail/StateUpdate.hpp>
#include <veltrix/compiler/core/parser/parse/detail/TokenizerImpl.hpp>

namespace veltrix::compiler::core {

namespace {

using detail::char_class;
using detail::CharClass;
using detail::is_line_end;

// The characters that continue a word, as one lookup each.
constexpr std::array<bool, 128> word_chars = [] {
  std::array<bool, 128> chars{};
  for (char16_t c = 0; c < 128; ++c) {
    auto const cls = char_class(c);
    chars[c] = cls == CharClass::Letter || cls == CharClass::Digit || cls == CharClass::Underscore;
  }
  return chars;
}();

// The range test guards the table index. A character from 128 up ends a word, even where it is a
// letter in Unicode.
constexpr bool is_word_char(char16_t c) { return c < 128 && word_chars[c]; }

constexpr bool is_digit(char16_t c) { return c >= u'0' && c <= u'9'; }

constexpr bool is_blank(char16_t c) { return c == u' ' || c == u'\t'; }

// "%" and NUL open comments alike.
constexpr bool is_percent(char16_t c) { return c == u'%' || c == 0; }

constexpr bool is_open_bracket(char16_t c) { return c == u'(' || c == u'[' || c == u'{'; }

constexpr bool is_close_bracket(char16_t c) { return c == u')' || c == u']' || c == u'}'; }

// Never returns, so callers use the length after their check without an else branch.
[[noreturn]] void refuse_length(long length) {
  throw qdf::MessageException(qdf::Message(quadrel::veltrix::compiler::core::parse::TextTooLong(length)));
}

// For each word length and first letter, the second letters of the
// reserved words (bit 0 for "a"). Most names fail this test, which spares
// them the reserved-word lookup.
constexpr std::size_t longest_reserved_word = 13;
using LetterMasks = std::array<std::array<std::uint32_t, 26>, longest_reserved_word + 1>;
// For "end" the entry is masks[3][4] (length 3, "e") with bit 13 ("n") set. The table is computed
// at compile time, where reaching a throw is an error, so a reserved word that is too short, too
// long or does not start with two lower-case letters stops the build.
constexpr LetterMasks reserved_second_letters = [] {
  LetterMasks masks{};
  auto const letter = [](char16_t c) {
    if (c < u'a' || c > u'z') {
      throw "a reserved word the test cannot hold";
    }
    return static_cast<std::size_t>(c - u'a');
  };
  for (std::size_t k = 0; k < kind_count; ++k) {
    auto const word = detail::reserved_word_entry(Kind(k));
    if (!word.empty()) {
      if (word.size() < 2 || word.size() > longest_reserved_word) {
        throw "a reserved word the test cannot hold";
      }
      masks[word.size()][letter(word[0])] |= 1u << letter(word[1]);
    }
  }
  return masks;
}();

// False is final, true only means "look it up": "enx" passes because "end" sets the same bit, and
// reserved_word then has to decide. The length test comes first, so word[1] is not read for a
// one-letter name.
constexpr bool may_be_reserved(char16_t const* word, std::size_t length) {
  if (length < 2 || length > longest_reserved_word) {
    return false;
  }
  auto const first = static_cast<std::size_t>(word[0] - u'a');  // wraps for other characters
  auto const second = static_cast<std::size_t>(word[1] - u'a');
  // Both indexes are checked before use, which keeps the row access in range and the shift below
  // the 32 bits of the mask.
  return first < 26 && second < 26 && (reserved_second_letters[length][first] >> second & 1) != 0;
}

}  // namespace

namespace detail {

// Gives end_ when no line end follows, so callers can subtract from the result without a further
// test. It does not move pos_.
std::size_t TokenizerImpl::lineEndFrom(std::size_t p) const {
  while (p < end_ && !is_line_end(text_[p])) ++p;
  return p;
}

// The part that setInput and tokenize share. It leaves state_ alone, since setInput starts from a
// default State and tokenize from the caller's. Only the pointer is stored, so the characters must
// outlive the scan. end_ starts equal to length_ but can shrink by one in endsAtNul.
void TokenizerImpl::startText(char16_t const* text, std::size_t length, bool endOfInputEndsLine) {
  text_ = text;
  length_ = end_ = length;
  pos_ = 0;
  endOfInputEndsLine_ = endOfInputEndsLine;
  ended_ = false;
  status_ = detail::NOTHING_YET;
  queueRead_ = queueCount_ = 0;
  outPos_ = outLine_ = outLineStart_ = lastPos_ = lastLine_ = lastLineStart_ = 0;
  linePos_ = line_ = column_ = 0;
}

void TokenizerImpl::setInput(char16_t const* text, int length, bool endOfInputEndsLine) {
  // Checked before the cast, which would turn -1 into a huge size.
  if (length < 0) {
    refuse_length(length);
  }
  startText(text, static_cast<std::size_t>(length), endOfInputEndsLine);
  state_ = State{};
}

// Prepares for text that begins inside an expression instead of at the start of a file. With BEGIN
// cleared, the whole-line comment forms are not tried on the first line, and SAW_OPER makes a
// leading quote open a character vector. The text and the position stay as they are.
void TokenizerImpl::reset() {
  state_ = State{};
  state_.cState = State::IN_FILE;
  state_.lState = State::SAW_OPER;
  state_.flags = 0;
}

// Acts as if one "[" were open already: blanks then separate elements, a line end separates rows
// and "end" is an index.
void TokenizerImpl::resetInBrackets() {
  reset();
  state_.parenDepth = 1;
  state_.stk = 1;
}

// Covers the half-open span from `from` to `to` and adds to the running count, so each stretch of
// text must be passed once and in order.
void TokenizerImpl::countLines(std::size_t from, std::size_t to) {
  for (std::size_t p = from; p < to; ++p) {
    if (endsLineAt(p)) {
      ++outLine_;
      outLineStart_ = p + 1;
    }
  }
}

long TokenizerImpl::tokenize(LexToken* out, std::size_t capacity, State& state, char16_t const* text,
                             std::size_t length, bool* plain) {
  // A single scan can write three tokens, for example a comment, EOLERR and the line end.
  assert(capacity >= 3);
  startText(text, static_cast<std::size_t>(checkedLength(length)), true);
  state_ = state;
  // next needs setInput first: this text is the caller's, not the one set.
  ended_ = true;

  std::size_t count = 0;
  bool stoppedByCapacity = false;
  // An empty text would give no token through scan when the state stands at the start of a line.
  // Calling scanLineEnd directly makes an empty line passed on its own still produce its line end,
  // of length 0.
  if (length == 0) {
    count = static_cast<std::size_t>(scanLineEnd(out, 0));
    for (std::size_t i = 0; i < count; ++i) {
      apply(out[i]);
    }
  } else {
    for (;;) {
      // Makes sure that the next scan has room for its three tokens. With a capacity of 10 the
      // loop stops at count 7.
      if (count + 3 >= capacity) {
        stoppedByCapacity = true;
        break;
      }
      int const n = scan(out + count);
      if (n == 0) {
        break;
      }
      for (int i = 0; i < n; ++i) {
        // The state must be up to date before the next scan reads it. Tokens written by the same
        // scan were all chosen under the state before the first of them.
        apply(out[count + i]);
      }
      count += static_cast<std::size_t>(n);
    }
  }
  // Stopping is acceptable only at the start of a line, where the caller can go on with the
  // returned state. Otherwise the result is -1, and the caller's `state` and `plain` keep their
  // old values, although `out` has been written to.
  if (stoppedByCapacity && !state_.has(State::BEGIN)) {
    return -1;
  }
  if (plain != nullptr) {
    *plain = status_ == detail::PLAIN_CODE;
  }
  state = state_;
  return static_cast<long>(count);
}

qdf::LineColumn TokenizerImpl::lineColumnByWalk(std::size_t offset) {
  if (offset < linePos_) {
    linePos_ = line_ = column_ = 0;
  }
  // A CR ends its line unless an LF follows, which then does; so both
  // characters of a CR LF stand on the line they end, and a request between
  // them needs no memory of the CR.
  std::size_t line = line_;
  std::size_t column = column_;
  std::size_t p = linePos_;
  for (; p < offset && p < length_; ++p) {
    if (endsLineAt(p)) {
      ++line;
      column = 0;
    } else {
      ++column;
    }
  }
  column += offset - p;  // positions past the text continue its last line
  // This may lie past the end of the text. The next larger request then skips the loop and adds
  // only the difference to the column.
  linePos_ = offset;
  line_ = line;
  column_ = column;
  return qdf::LineColumn(line, column);
}

// --- The token scanner ------------------------------------------------------

bool TokenizerImpl::startsElement(std::size_t p) const {
  // Decides whether a blank or a continued line before `p` separates two matrix elements; `p` must
  // be inside the text. Characters that can only carry an expression on, such as "*" or "=", give
  // false.
  switch (char_class(text_[p])) {
    case CharClass::Letter:
    case CharClass::Digit:
    case CharClass::Underscore:
    case CharClass::LParen:
    case CharClass::LBrace:
    case CharClass::LBracket:
    case CharClass::At:
    case CharClass::Quote:
    case CharClass::Question:
    case CharClass::DoubleQuote:
      return true;
    case CharClass::Plus:
    case CharClass::Minus:
      // "[a -b]" is two elements, "[a - b]" one.
      return !has(p + 1) || !is_blank(text_[p + 1]);
    // "[a .5]" is two elements, "[a .* b]" one.
    case CharClass::Dot:
      return is_digit(at(p + 1));
    // "[a ~b]" is two elements, "[a ~= b]" one.
    case CharClass::Tilde:
      return !has(p + 1) || text_[p + 1] != u'=';
    default:
      return false;
  }
}

// Drops a NUL that is the very last character by moving end_ back over it, and the scan that meets
// it returns no token. A NUL anywhere else opens a comment.
bool TokenizerImpl::endsAtNul(std::size_t p) {
  if (text_[p] == 0 && p + 1 == end_) {
    end_ = p;
    return true;
  }
  return false;
}

// The order of the tests matters. Line-start forms come first, because a line inside a block
// comment must not be read as code and "%{" must not be taken for a plain comment. Command words
// come before ordinary tokens, since their characters do not have their usual meaning.
int TokenizerImpl::scan(LexToken* out) {
  if (pos_ >= end_) {
    return scanEndOfInput(out);
  }
  bool const lineStart = state_.has(State::BEGIN);
  if (lineStart) {
    if (int const n = scanLineStart(out)) {
      return n;
    }
  }
  if (state_.lState == State::DUAL_ARG) {
    return scanCommandWord(out);
  }
  // A continued row of a matrix: the line break separates elements.
  if (lineStart && state_.has(State::CONTINUED) && (state_.stk & 1) != 0 &&
      detail::state_update_detail::operand_ended(state_.lState) && startsElement(pos_)) {
    // Takes no characters, so the next scan reads the element itself. In "[1 ...", line end, "2]"
    // this is the comma between 1 and 2.
    out[0] = {0, COMMA};
    return 1;
  }
  return scanToken(out);
}

// The line end that a text without one at its end lacks.
int TokenizerImpl::scanEndOfInput(LexToken* out) {
  // In state BEGIN the text already finished with a line end, or nothing followed it, so none is
  // added.
  if (!endOfInputEndsLine_ || state_.has(State::BEGIN)) {
    return 0;
  }
  return scanLineEnd(out, end_);
}

// Whole-line forms: the lines of a block comment, "%{" and "%}" lines, and
// "%%" code-pad lines. 0 when the line is none of these.
int TokenizerImpl::scanLineStart(LexToken* out) {
  // Kept at the true start of the line, because the tokens made here include the leading blanks in
  // their length.
  std::size_t const p = pos_;
  std::size_t q = p;
  while (q < end_ && is_blank(text_[q])) {
    ++q;
  }
  // The line is the two characters at q, alone but for blanks and tabs.
  auto const alone = [&](char16_t second) {
    // "%{" with only blanks around it qualifies; "%{ x" does not and is read as an ordinary
    // comment.
    if (!(has(q + 1) && is_percent(text_[q]) && text_[q + 1] == second)) {
      return false;
    }
    std::size_t r = q + 2;
    while (r < end_ && is_blank(text_[r])) {
      ++r;
    }
    return r >= end_ || is_line_end(text_[r]);
  };
  // A whole-line token including its line end.
  auto const whole_line = [&](Kind kind) {
    std::size_t const r = lineEndFrom(q);
    pos_ = r + lineEndLength(r);
    out[0] = {pos_ - p, kind};
    return 1;
  };
  // Inside a block comment each line becomes one token, whatever it holds. Block comments nest,
  // and comDepth goes up to 7, so a further "%{" line at that depth is reported as DEEP_COM
  // instead of opening another level.
  if (state_.comDepth > 0) {
    if (alone(u'{')) {
      return whole_line(state_.comDepth >= 7 ? DEEP_COM : BLKSTART);
    }
    return whole_line(alone(u'}') ? BLKEND : BLKCOM);
  }
  // "%%" alone or "%% title" is a code-pad line, "%%%" or "%%x" an ordinary comment. Unlike the
  // block comment lines, this token leaves the line end to the next scan.
  if (has(q + 1) && is_percent(text_[q]) && is_percent(text_[q + 1]) &&
      (!has(q + 2) || is_blank(text_[q + 2]) || is_line_end(text_[q + 2]))) {
    pos_ = lineEndFrom(q);
    out[0] = {pos_ - p, CPAD};
    return 1;
  }
  if (alone(u'{')) {
    return whole_line(BLKSTART);
  }
  // A "%}" line with no block comment open also gets here and is then read as an ordinary comment.
  return 0;
}

// `p` is at a line end or at the end of the text; at the end the length is 0 and the kind IEOL.
// The innermost bracket decides the rest: in "f([1", line end, "2])" the break separates rows,
// while in "[f(1", line end, it falls inside "(" and an EOLERR of length 0 precedes the line end.
int TokenizerImpl::scanLineEnd(LexToken* out, std::size_t p) {
  std::size_t const length = lineEndLength(p);
  Kind const kind = length == 0 ? IEOL : EOL;
  pos_ = p + length;
  if (state_.parenDepth == 0) {
    out[0] = {length, kind};
    return 1;
  }
  if ((state_.stk & 1) != 0) {
    out[0] = {length, SEOL};  // a row separator
    return 1;
  }
  out[0] = {0, EOLERR};
  out[1] = {length, kind};
  return 2;
}

int TokenizerImpl::scanComment(LexToken* out, std::size_t p) {
  std::size_t q = p + 1;
  Kind kind = COMMENT;
  if (at(q) == u'#') {
    do {
      ++q;
    } while (q < end_ && is_blank(text_[q]));
    if (q < end_ && char_class(text_[q]) == CharClass::Letter) {
      kind = PRAGMA;
    }
  }
  std::size_t const r = lineEndFrom(q);
  out[0] = {r - p, kind};
  return 1 + scanLineEnd(out + 1, r);
}

// Everything after the three dots is a comment, with or without "%". The line end becomes CEOL
// without going through scanLineEnd, so it raises no error inside "(" and separates no rows. For
// "... x" and LF the lengths are 3, 2 and 1.
int TokenizerImpl::scanContinuation(LexToken* out, std::size_t p) {
  int n = 0;
  out[n++] = {3, DOTDOTDOT};
  std::size_t const r = lineEndFrom(p + 3);
  if (r > p + 3) {
    out[n++] = {r - p - 3, COMMENT};
  }
  std::size_t const length = lineEndLength(r);
  out[n++] = {length, CEOL};
  pos_ = r + length;
  return n;
}

// `p` is at the opening quote, and the token covers both quotes and leaves doubled ones as
// written: 'it''s' is one token of length 7. Without a closing quote the token stops before the
// line end, which the next scan reads.
int TokenizerImpl::scanQuoted(LexToken* out, std::size_t p, char16_t quote, Kind closed, Kind unclosed) {
  std::size_t q = p + 1;
  for (;;) {
    if (q >= end_ || is_line_end(text_[q])) {
      out[0] = {q - p, unclosed};
      break;
    }
    if (text_[q] == quote) {
      if (at(q + 1) != quote) {
        ++q;
        out[0] = {q - p, closed};
        break;
      }
      ++q;  // a doubled quote stands for one
    }
    ++q;
  }
  pos_ = q;
  return 1;
}

int TokenizerImpl::scanWord(LexToken* out, std::size_t p) {
  std::size_t q = p + 1;
  while (q < end_ && is_word_char(text_[q])) {
    ++q;
  }
  pos_ = q;
  std::size_t const length = q - p;
  // reserved_word is asked only about words that pass the quick test.
  Kind kind = may_be_reserved(text_ + p, length) ? reserved_word(text_ + p, length) : no_kind;
  if (kind == no_kind) {
    out[0] = {length, ID};
    return 1;
  }
  State const& s = state_;
  // After a full stop words are field names, so "s.end" gives an ID and not a block end.
  if (s.lState == State::NORES) {
    // A field name; "der" stays a keyword so that "a.der" is caught.
    if (kind != DER) {
      out[0] = {length, ID};
      return 1;
    }
  } else if (kind == END) {
    // This returns before the bracket check further down, so an "end" used as an index is not
    // reported as a misplaced keyword.
    if (s.parenDepth > 0 || s.lState == State::SAW_EQUALS) {
      out[0] = {length, EEND};  // an index, as in "x(end)"
      return 1;
    }
  } else if (kind == FUNCTION) {
    // In a text whose functions are not closed by "end", a "function" at
    // the start of a line begins the next function.
    bool const startsNext = s.has(State::BEGIN) && !s.has(State::ENDS);
    // Inside an open function another "function" is nested, unless it starts a line in a text
    // without closing "end"s. For a function inside a model the second test gives NESTED even
    // then.
    if (s.inFun > 0 && !startsNext) {
      kind = NESTED;
    } else if (s.cState == State::IN_METHOD) {
      kind = NESTED;
    }
  }
  int n = 0;
  // A keyword cannot stand inside brackets, so RES_ERR of length 0 comes before it. The keyword
  // itself is still delivered.
  if (s.parenDepth > 0) {
    out[n++] = {0, RES_ERR};
  }
  out[n++] = {length, kind};
  return n;
}

// `p` is at a digit, or at a full stop that a digit follows. digitsAlone stays true only for a
// plain run of digits, the one form that can become INT.
int TokenizerImpl::scanNumber(LexToken* out, std::size_t p) {
  std::size_t q = p;
  bool digitsAlone = true;
  if (is_digit(text_[q])) {
    while (q < end_ && is_digit(text_[q])) {
      ++q;
    }
    // "1.*2" multiplies elementwise, "1." is a number.
    if (q < end_ && text_[q] == u'.') {
      // These characters form an operator with the full stop, so "1.*2" is read as 1, ".*" and 2.
      switch (at(q + 1)) {
        case u'*':
        case u'/':
        case u'\\':
        case u'^':
        case u'\'':
          break;
        default:
          digitsAlone = false;
          ++q;
          while (q < end_ && is_digit(text_[q])) {
            ++q;
          }
          break;
      }
    }
  } else {
    digitsAlone = false;
    ++q;  // the full stop before a digit
    while (q < end_ && is_digit(text_[q])) {
      ++q;
    }
  }
  if (q < end_) {
    switch (text_[q]) {
      case u'e':
      case u'E':
      case u'd':
      case u'D': {
        digitsAlone = false;
        std::size_t r = q + 1;
        if (r < end_ && (text_[r] == u'+' || text_[r] == u'-')) {
          ++r;
        }
        // An exponent without digits ends the number as an error that includes the sign: "1e+" is
        // one FP_ERR of length 3.
        if (r >= end_ || !is_digit(text_[r])) {
          pos_ = r;
          out[0] = {r - p, FP_ERR};
          return 1;
        }
        while (r < end_ && is_digit(text_[r])) {
          ++r;
        }
        q = r;
        break;
      }
      default:
        break;
    }
  }
  if (q < end_ && (text_[q] == u'i' || text_[q] == u'j')) {
    digitsAlone = false;
    ++q;
  }
  pos_ = q;
  // "2x" is no integer: a number run into a name is read as a float.
  bool const isInt = digitsAlone && !(q < end_ && char_class(text_[q]) == CharClass::Letter);
  out[0] = {q - p, isInt ? INT : FLOAT};
  return 1;
}

int TokenizerImpl::scanToken(LexToken* out) {
  std::size_t const p = pos_;
  char16_t const c = text_[p];
  // A one-character token, or a two-character one when `second` follows.
  auto const one = [&](Kind kind) {
    pos_ = p + 1;
    out[0] = {1, kind};
    return 1;
  };
  auto const two = [&](Kind kind) {
    pos_ = p + 2;
    out[0] = {2, kind};
    return 1;
  };
  auto const one_or_two = [&](Kind single, char16_t second, Kind pair) {
    return at(p + 1) == second ? two(pair) : one(single);
  };
  // stk has one bit per open bracket and 32 bits in all, so opening a 33rd is announced by
  // DEEP_PAREN. The depth itself changes in apply, not here.
  auto const open_bracket = [&](Kind kind) {
    int n = 0;
    if (state_.parenDepth >= 32) {
      out[n++] = {0, DEEP_PAREN};
    }
    pos_ = p + 1;
    out[n++] = {1, kind};
    return n;
  };

  switch (char_class(c)) {
    case CharClass::Letter:
      return scanWord(out, p);
    case CharClass::Digit:
      return scanNumber(out, p);
    case CharClass::Other:
    case CharClass::Underscore: {
      // A run of unusable characters gives a single BADCHAR. An underscore can continue a name but
      // not start one, so "_a" is a BADCHAR followed by the ID "a".
      std::size_t q = p + 1;
      while (q < end_) {
        auto const cls = char_class(text_[q]);
        if (cls != CharClass::Other && cls != CharClass::Underscore) {
          break;
        }
        ++q;
      }
      pos_ = q;
      out[0] = {q - p, BADCHAR};
      return 1;
    }
    case CharClass::LParen:
      return open_bracket(LP);
    case CharClass::LBracket:
      return open_bracket(LB);
    case CharClass::LBrace:
      return open_bracket(LC);
    case CharClass::RParen:
      return one(RP);
    case CharClass::RBracket:
      return one(RB);
    case CharClass::RBrace:
      return one(RC);
    case CharClass::At:
      return one(AT);
    case CharClass::Plus:
      return one(PLUS);
    case CharClass::Star:
      return one(MUL);
    case CharClass::Slash:
      return one(DIV);
    case CharClass::Backslash:
      return one(LDIV);
    case CharClass::Caret:
      return one(EXP);
    case CharClass::Sharp:
      return one(SHARP);
    case CharClass::Question:
      return one(QUEST);
    case CharClass::Dollar:
      return one(DOLLAR);
    case CharClass::Backquote:
      return one(BACKQUOTE);
    case CharClass::Minus:
      return one_or_two(MINUS, u'>', ARROW);
    case CharClass::Colon:
      return one_or_two(COLON, u'=', COLONEQUALS);
    case CharClass::Equals:
      return one_or_two(EQUALS, u'=', EQ);
    case CharClass::Less:
      return one_or_two(LT, u'=', LE);
    case CharClass::Greater:
      return one_or_two(GT, u'=', GE);
    case CharClass::Tilde:
      return one_or_two(NOT, u'=', NE);
    case CharClass::Amp:
      return one_or_two(AND, u'&', ANDAND);
    case CharClass::Bar:
      return one_or_two(OR, u'|', OROR);
    case CharClass::Dot:
      // Must be tested before the switch, which would read the first two dots of "..." as DOTDOT.
      if (isContinuation(p)) {
        return scanContinuation(out, p);
      }
      switch (at(p + 1)) {
        case u'*':
          return two(DOTMUL);
        case u'/':
          return two(DOTDIV);
        case u'\\':
          return two(DOTLDIV);
        case u'^':
          return two(DOTEXP);
        case u'.':
          return two(DOTDOT);
        case u'\'':
          return two(DOTTRANS);
        default:
          return is_digit(at(p + 1)) ? scanNumber(out, p) : one(DOT);
      }
    case CharClass::Quote: {
      // After an operand a quote transposes it; elsewhere it opens a
      // character vector.
      bool transposes = false;
      // After an operator or "=" there is nothing to transpose. Elsewhere the character directly
      // before the quote decides: "a'" transposes, while the quote in "a 'b'" follows a blank and
      // opens a character vector.
      if (state_.lState != State::SAW_OPER && state_.lState != State::SAW_EQUALS && p > 0) {
        switch (char_class(text_[p - 1])) {
          case CharClass::Letter:
          case CharClass::Digit:
          case CharClass::Underscore:
          case CharClass::RBrace:
          case CharClass::RBracket:
          case CharClass::Dot:
          case CharClass::Quote:
            transposes = true;
            break;
          case CharClass::RParen:
            // The ")" that closes the parameters of an anonymous function ends no operand, so in
            // "@()'x'" the quote opens a character vector.
            transposes = !state_.has(State::ANON_PARAMS);
            break;
          default:
            break;
        }
      }
      return transposes ? one(TRANS) : scanQuoted(out, p, u'\'', STRING, UNTERM);
    }
    case CharClass::DoubleQuote:
      return scanQuoted(out, p, u'"', STRING_LITERAL, UNTERM_STRING_LITERAL);
    case CharClass::Semi: {
      int n = 0;
      // A semicolon separates rows in "[" and in a "{" that builds a cell array; inside "(" or an
      // indexing "{" it is preceded by SEMERR.
      if (state_.parenDepth > 0 && (state_.stk & 1) == 0) {
        out[n++] = {0, SEMERR};
      }
      pos_ = p + 1;
      out[n++] = {1, SEMI};
      return n;
    }
    case CharClass::Comma:
      return one(COMMA);
    case CharClass::LineEnd:
      return scanLineEnd(out, p);
    case CharClass::Percent:
      if (endsAtNul(p)) {
        return 0;
      }
      return scanComment(out, p);
    case CharClass::Blank: {
      std::size_t q = p + 1;
      while (q < end_ && is_blank(text_[q])) {
        ++q;
      }
      pos_ = q;
      out[0] = {q - p, WHITE};
      // In a row of a matrix a blank separates elements: "[1 -2]".
      if ((state_.stk & 1) != 0 && detail::state_update_detail::operand_ended(state_.lState) && q < end_ &&
          startsElement(q)) {
        // The comma follows the blank, so it stands where the new element starts. "[1 - 2]" gets
        // none, because the "-" has a blank after it.
        out[1] = {0, COMMA};
        return 2;
      }
      return 1;
    }
    case CharClass::Bang: {
      // At the start of a statement "!" is a shell escape even when "=" follows. Elsewhere "!=" is
      // a comparison, and any other "!" still takes the rest of the line.
      if (state_.lState != State::BEGIN_STMT && at(p + 1) == u'=') {
        return two(CNE);
      }
      std::size_t const r = lineEndFrom(p + 1);
      out[0] = {r - p, BANG};
      return 1 + scanLineEnd(out + 1, r);
    }
    case CharClass::CtrlZ:
      // Ctrl-Z ends the file; what follows it is not read.
      pos_ = end_;
      out[0] = {end_ - p, WHITE};
      return 1;
  }
  return one(BADCHAR);  // every class is handled above
}

// Command syntax: the words after the command name are texts, not
// expressions.
int TokenizerImpl::scanCommandWord(LexToken* out) {
  std::size_t const p = pos_;
  char16_t const c = text_[p];
  if (isContinuation(p)) {
    return scanContinuation(out, p);
  }
  if (c == u';' || c == u',') {
    // Set here directly, so that what follows on the line is scanned as a new statement.
    state_.lState = State::BEGIN_STMT;
    state_.listState = State::NO_LS;
    pos_ = p + 1;
    out[0] = {1, c == u';' ? SEMI : COMMA};
    return 1;
  }
  if (is_blank(c)) {
    std::size_t q = p + 1;
    while (q < end_ && is_blank(text_[q])) {
      ++q;
    }
    pos_ = q;
    out[0] = {q - p, WHITE};
    return 1;
  }
  if (is_percent(c) || is_line_end(c)) {
    if (endsAtNul(p)) {
      return 0;
    }
    state_.listState = State::NO_LS;  // the line, and with it the command, ends
    return is_line_end(c) ? scanLineEnd(out, p) : scanComment(out, p);
  }

  std::size_t q = p;
  int level = 0;
  bool quoted = false;
  while (q < end_) {
    char16_t const d = text_[q];
    if (is_line_end(d)) {
      break;
    }
    if (quoted) {
      if (d == u'\'') {
        if (at(q + 1) == u'\'') {
          ++q;  // a doubled quote stands for one
        } else {
          quoted = false;
        }
      }
      ++q;
      continue;
    }
    // A semicolon, a comment or a continuation ends the word at any bracket level, a blank or
    // comma only outside brackets: "f(a, b)" is one word. Quoted text has been handled above, so
    // none of these ends it.
    if (d == u';' || is_percent(d) || isContinuation(q) || (level == 0 && (d == u',' || is_blank(d)))) {
      break;
    }
    if (is_open_bracket(d)) {
      ++level;
    } else if (is_close_bracket(d)) {
      // The three kinds of bracket share one counter and are not matched against each other.
      --level;
    } else if (d == u'\'' && level == 0) {
      quoted = true;
    }
    ++q;
  }
  // Holds because each character that would end the word at once has been answered by a return
  // above.
  assert(q > p);
  pos_ = q;
  std::size_t const length = q - p;
  Kind kind = DUAL;
  if (quoted) {
    kind = UNTERM;
  } else if (state_.listState == State::V_LS && isNbId(text_ + p, length)) {
    kind = ID;
  } else if (state_.listState == State::F_LS && c != u'-') {
    // Words that start with "-" leave the list in F_LS. The first other word is still a DUAL but
    // switches to V_LS, after which words that form a name become ID: "-x file a" gives DUAL,
    // DUAL, ID.
    state_.listState = State::V_LS;
  }
  out[0] = {length, kind};
  return 1;
}

}  // namespace detail

Tokenizer::~Tokenizer() = default;

// The new object is not kept here, so the caller owns it.
Tokenizer* Tokenizer::create() { return new detail::TokenizerImpl; }

// Tests the form only: reserved words and names longer than Token::max_name_length pass too. The
// empty text is refused before its first character is read.
bool Tokenizer::isNbId(char16_t const* text, std::size_t length) {
  if (length == 0 || char_class(text[0]) != CharClass::Letter) {
    return false;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (!is_word_char(text[i])) {
      return false;
    }
  }
  return true;
}

bool Tokenizer::isReservedWord(char16_t const* text, std::size_t length) {
  return reserved_word(text, length) != no_kind;
}

// Compares while the length is still a size_t, because narrowing to int first could hide an
// excess.
int Tokenizer::checkedLength(std::size_t length) {
  if (length > max_length) {
    refuse_length(static_cast<long>(length));
  }
  return static_cast<int>(length);
}

}  // namespace veltrix::compiler::core
