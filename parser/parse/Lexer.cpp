#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <veltrix/compiler/core/parser/parse/Lexer.hpp>
#include <veltrix/compiler/core/parser/parse/TokenId.hpp>
#include <veltrix/compiler/core/parser/parse/detail/LineColumnGuard.hpp>
#include <veltrix/compiler/core/parser/parse/detail/TextCache.hpp>
#include <veltrix/compiler/core/parser/parse/detail/TokenizerImpl.hpp>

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

// What the lexer does with a scanner kind, decided once per kind.
struct Route {
  enum Action : unsigned char { SKIP, MARKUP, CONTINUATION, TOKEN };
  TokenId::Value code;
  Action action;
  bool storesText;
};

// White space is skipped. Comments, and the kinds without a token of their
// own, go to the markup listener; the word "pre" shares their code but
// reaches the parser, which reports it where it stands.
Route::Action action_of(Kind kind, TokenId::Value code) {
  switch (code) {
    case TokenId::WHITE:
      return Route::SKIP;
    case TokenId::DOTDOTDOT:
      return Route::CONTINUATION;
    case TokenId::COMMENT:
    case TokenId::BLOCK_COMMENT:
    case TokenId::CODEPAD_COMMENT:
    case TokenId::NBOK_COMMENT:
      return Route::MARKUP;
    case TokenId::INTERNAL_ERROR:
      return kind == PRE ? Route::TOKEN : Route::MARKUP;
    default:
      return Route::TOKEN;
  }
}

std::array<Route, kind_count> const& routes() {
  static std::array<Route, kind_count> const table = [] {
    std::array<Route, kind_count> out{};
    for (std::size_t k = 0; k < kind_count; ++k) {
      TokenId::Value const code = TokenId::convert(Kind(k));
      out[k] = {code, action_of(Kind(k), code), Token::storeText(code)};
    }
    return out;
  }();
  return table;
}

Lexer::Buffer ascii_buffer(qdf::AsciiString const& text, qdf::FileName name) {
  return Lexer::Buffer(std::move(name),
                       std::make_shared<std::vector<char16_t> const>(text.data(), text.data() + text.size()));
}

}  // namespace

Lexer::Lexer(Buffer buffer)
    : fileName_(buffer.fileName()),
      tokenizer_(std::make_unique<detail::TokenizerImpl>()),
      text_(buffer.text()),
      texts_(std::make_unique<detail::TextCache>(text_->size())) {
  tokenizer_->setInput(text_->empty() ? nullptr : text_->data(), Tokenizer::checkedLength(text_->size()), false);
}

Lexer::Lexer(qdf::AsciiString const& text, qdf::FileName name) : Lexer(ascii_buffer(text, std::move(name))) {}

Lexer::~Lexer() = default;

Token Lexer::next() {
  std::array<Route, kind_count> const& table = routes();
  for (;;) {
    std::size_t const start = offset_;
    LexToken const scanned = tokenizer_->next();
    Route const& route = table[scanned.kind];
    std::size_t length = scanned.length;
    switch (route.action) {
      case Route::SKIP:
        offset_ += length;
        continue;
      case Route::CONTINUATION:
        length = continuationLength(length);
        [[fallthrough]];
      case Route::MARKUP:
        offset_ += length;
        markupNotify(start, length);
        continue;
      case Route::TOKEN:
        break;
    }
    TokenId::Value code = route.code;
    bool storesText = route.storesText;
    if (code == TokenId::EOI && tokenizer_->inBlockComment() && !incompleteCommentGiven_) {
      code = TokenId::INCOMPLETE_COMMENT;
      storesText = Token::storeText(code);
      incompleteCommentGiven_ = true;
      // A NUL as the last character ends the text without being part of it.
      std::size_t const end = tokenizer_->position();
      offset_ = end > 0 && (*text_)[end - 1] == 0 ? end - 1 : end;
    }
    offset_ += length;
    qdf::Location const location(fileName_, lineColumnAt(start));
    if (!storesText) return Token(code, location, noText_);
    char16_t const* const text = text_->data() + start;
    if (code == TokenId::ID) {
      code = identifier_code(std::u16string_view(text, length));
      // A recoded identifier takes the store rule of its new code, and a
      // name cut to its limit is reported for every token: both are built
      // the long way.
      if (code != TokenId::ID || length > Token::max_name_length) return Token(code, location, text, length);
    }
    return Token(code, location, texts_->intern(text, length));
  }
}

std::size_t Lexer::continuationLength(std::size_t length) {
  LexToken const following = tokenizer_->next();
  length += following.length;
  if (TokenId::convert(following.kind) == TokenId::COMMENT) length += tokenizer_->next().length;
  return length;
}

bool Lexer::areParensUnbalanced() const { return tokenizer_->state().parenDepth != 0; }
Tokenizer& Lexer::tokenizer() { return *tokenizer_; }
Tokenizer const& Lexer::tokenizer() const { return *tokenizer_; }

void Lexer::markupListener(MarkupListener const& listener) { listener_ = listener.clone(); }

void Lexer::markupNotify(std::size_t offset, std::size_t length) {
  if (!listener_) return;
  if (offset > text_->size() || length > text_->size() - offset) {
    throw std::out_of_range("Internal error: markup beyond the end of the text.");
  }
  listener_->notify(std::u16string(std::u16string_view(text_->data() + offset, length)), lineColumnAt(offset));
}

qdf::LineColumn Lexer::lineColumnAt(std::size_t offset) {
  return detail::line_column_in(fileName_, [this, offset] { return tokenizer_->lineColumn(offset); });
}

}  // namespace veltrix::compiler::core
