#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <veltrix/compiler/core/parser/parse/Lexer.hpp>
#include <veltrix/compiler/core/parser/parse/TokenId.hpp>
#include <veltrix/compiler/core/parser/parse/detail/LineColumnGuard.hpp>
#include <veltrix/compiler/core/parser/parse/detail/TextCache.hpp>

namespace veltrix::compiler::core {

namespace {

struct Recoding {
  std::u16string_view text;
  TokenId::Value code;
};

// Identifiers that reach the parser as a token of their own.
constexpr Recoding recodings[] = {{u"value", TokenId::VALUE}};

// The code of the identifier spelled by `text`. Choosing it before the token
// is built gives the token that recoding the built one would: the new code's
// store rule applies either way, and the words are far below the name limit.
TokenId::Value identifier_code(std::u16string_view text) {
  for (Recoding const& recoding : recodings) {
    if (recoding.text == text) return recoding.code;
  }
  return TokenId::ID;
}

// Comments, and the kinds without a token of their own, go to the markup
// listener. The word "pre" shares their code but reaches the parser, which
// reports it where it stands.
bool is_markup(LexToken const& token, TokenId::Value code) {
  switch (code) {
    case TokenId::COMMENT:
    case TokenId::BLOCK_COMMENT:
    case TokenId::CODEPAD_COMMENT:
    case TokenId::NBOK_COMMENT:
      return true;
    case TokenId::INTERNAL_ERROR:
      return token.kind != PRE;
    default:
      return false;
  }
}

Lexer::Buffer ascii_buffer(qdf::AsciiString const& text, qdf::FileName name) {
  return Lexer::Buffer(std::move(name),
                       std::make_shared<std::vector<char16_t> const>(text.data(), text.data() + text.size()));
}

}  // namespace

Lexer::Lexer(Buffer buffer)
    : fileName_(buffer.fileName()),
      tokenizer_(Tokenizer::create()),
      text_(buffer.text()),
      texts_(std::make_unique<detail::TextCache>()) {
  tokenizer_->setInput(text_->empty() ? nullptr : text_->data(), Tokenizer::checkedLength(text_->size()), false);
}

Lexer::Lexer(qdf::AsciiString const& text, qdf::FileName name) : Lexer(ascii_buffer(text, std::move(name))) {}

Lexer::~Lexer() = default;

Token Lexer::next() {
  for (;;) {
    std::size_t const start = offset_;
    LexToken const scanned = tokenizer_->next();
    TokenId::Value code = TokenId::convert(scanned.kind);
    std::size_t length = scanned.length;
    if (code == TokenId::WHITE) {
      offset_ += length;
      continue;
    }
    if (code == TokenId::DOTDOTDOT || is_markup(scanned, code)) {
      if (code == TokenId::DOTDOTDOT) length = continuationLength(length);
      offset_ += length;
      markupNotify(start, length);
      continue;
    }
    if (code == TokenId::EOI && tokenizer_->inBlockComment() && !incompleteCommentGiven_) {
      code = TokenId::INCOMPLETE_COMMENT;
      incompleteCommentGiven_ = true;
      // A NUL as the last character ends the text without being part of it.
      std::size_t const end = tokenizer_->position();
      offset_ = end > 0 && (*text_)[end - 1] == 0 ? end - 1 : end;
    }
    offset_ += length;
    char16_t const* const text = text_->data() + start;
    if (code == TokenId::ID) code = identifier_code(std::u16string_view(text, length));
    return token(code, qdf::Location(fileName_, lineColumnAt(start)), text, length);
  }
}

Token Lexer::token(TokenId::Value code, qdf::Location const& location, char16_t const* text, std::size_t length) {
  // A name cut to its limit is reported for every token, so it is built
  // the long way.
  if (!Token::storeText(code) || (code == TokenId::ID && length > Token::max_name_length))
    return Token(code, location, text, length);
  return Token(code, location, texts_->intern(text, length));
}

std::size_t Lexer::continuationLength(std::size_t length) {
  LexToken const following = tokenizer_->next();
  length += following.length;
  if (TokenId::convert(following.kind) == TokenId::COMMENT) length += tokenizer_->next().length;
  return length;
}

void Lexer::markupListener(MarkupListener const& listener) { listener_ = listener.clone(); }

void Lexer::markupNotify(std::size_t offset, std::size_t length) {
  if (!listener_) return;
  if (offset > text_->size() || length > text_->size() - offset) {
    throw std::out_of_range("Internal error: markup beyond the end of the text.");
  }
  listener_->notify(std::u16string(std::u16string_view(text_->data() + offset, length)), lineColumnAt(offset));
}

qdf::LineColumn Lexer::lineColumnAt(std::size_t offset) {
  return detail::line_column_in(fileName_, [&] { return tokenizer_->lineColumn(offset); });
}

}  // namespace veltrix::compiler::core
