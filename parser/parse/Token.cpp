/*
 * Builds tokens and gives them equality, order, hash, digest and a printed form. Text that comes
 * in through the public constructor, text() or recode passes through keptText, which asks
 * storeText whether the code keeps its text and cuts long identifiers; the private constructor
 * that Lexer uses skips this step. Comparison, hash and digest cover the code, the location and
 * the text, whereas Token::equal leaves the location out.
 */
#include <array>
#include <cstddef>
#include <iomanip>
#include <ostream>
#include <qdf/Compare.hpp>
#include <qdf/FileLineMessage.hpp>
#include <qdf/Hash.hpp>
#include <qdf/Message.hpp>
#include <qdf/Text.hpp>
#include <qdf/Warning.hpp>
#include <sstream>
#include <string>
#include <veltrix/compiler/core/parser/parse/ParseDiagnostics.hpp>
#include <veltrix/compiler/core/parser/parse/Token.hpp>

namespace veltrix::compiler::core {

namespace {

// A code's table index is the code minus first_code: FILE_LINE_COLUMN (258) sits at 0 and VALUE
// (386) at 128, which makes 129 entries.
constexpr std::size_t first_code = TokenId::FILE_LINE_COLUMN;
constexpr std::size_t code_count = TokenId::VALUE - TokenId::FILE_LINE_COLUMN + 1;

// The codes whose text varies from token to token; the reserved keywords
// keep theirs as well.
constexpr TokenId::Value varying_text_codes[] = {
    TokenId::ID, TokenId::NUMBER, TokenId::STRING, TokenId::STRING_LITERAL, TokenId::DUAL, TokenId::BANG};

// Built once, on the first call, because isReservedKeyword is not constexpr and so cannot feed a
// compile-time table.
std::array<bool, code_count> const& store_table() {
  static std::array<bool, code_count> const table = [] {
    std::array<bool, code_count> flags{};
    for (std::size_t i = 0; i < code_count; ++i) {
      flags[i] = TokenId::isReservedKeyword(static_cast<TokenId::Value>(first_code + i));
    }
    for (TokenId::Value code : varying_text_codes) flags[code - first_code] = true;
    return flags;
  }();
  return table;
}

// Reads max_name_length units for the short form, so `length` must be greater than that, and it
// must still be the uncut length for the message to show the whole name.
void warn_name_cut(qdf::Location const& location, char16_t const* text, unsigned long length) {
  qdf::Warning::get().issueWarning(qdf::Message(quadrel::veltrix::compiler::core::parse::MaxNameLengthExceeded(
      qdf::file_line_column_message(location), std::u16string(text, length), static_cast<long>(Token::max_name_length),
      std::u16string(text, Token::max_name_length))));
}

int three_way_result(int c) { return c < 0 ? qdf::compare_less : c > 0 ? qdf::compare_greater : qdf::compare_equal; }

}  // namespace

Token::Token(TokenId::Value code, qdf::Location const& location, char16_t const* text, unsigned long length)
    : text_(keptText(code, location, text, length)), location_(location), code_(code) {}

void Token::text(char16_t const* text, unsigned long length) { text_ = keptText(code_, location_, text, length); }

// Static, because the constructor calls it while the members are still being initialised. The null
// test comes first, so a null `text` is harmless whatever `length` says. An ID of 70 units is
// reported and keeps 63; a STRING of 70 units keeps all 70.
qdf::UTableString Token::keptText(TokenId::Value code, qdf::Location const& location, char16_t const* text,
                                  unsigned long length) {
  if (text == nullptr || !storeText(code)) return qdf::UTableString();
  if (code == TokenId::ID && length > max_name_length) {
    warn_name_cut(location, text, length);
    length = max_name_length;
  }
  return qdf::UTableString(text, length);
}

qdf::Range Token::range() const {
  qdf::LineColumn const& start = location_.lineColumn();
  return qdf::Range(location_,
                    qdf::Location(location_.fileName(), qdf::LineColumn(start.line(), start.column() + text_.size())));
}

// Only the stored text can be passed on: an operator recoded to ID has an empty text, and an ID
// recoded to an operator loses its own.
Token Token::recode(TokenId::Value code) const { return Token(code, location_, text_.data(), text_.size()); }

bool Token::storeText(TokenId::Value code) {
  // The range test must precede the subtraction, which would otherwise index outside the table.
  if (code < TokenId::FILE_LINE_COLUMN || code > TokenId::VALUE) return false;
  return store_table()[static_cast<std::size_t>(code) - first_code];
}

bool operator==(Token const& a, Token const& b) {
  return a.code() == b.code() && a.text() == b.text() &&
         qdf::compare(a.location().fileName(), b.location().fileName()) == qdf::compare_equal &&
         qdf::compare(a.location().lineColumn(), b.location().lineColumn()) == qdf::compare_equal;
}

int compare(Token const& a, Token const& b) {
  // Equal is 0 while less and greater are both non-zero, so each step returns as soon as it finds
  // a difference.
  if (int const c = qdf::three_way(a.code(), b.code())) return c;
  if (int const c = three_way_result(a.text().compare_(b.text()))) return c;
  return qdf::compare(a.location(), b.location());
}

std::uint64_t hash_value(Token const& token) {
  return qdf::hash_fold(0, static_cast<std::int64_t>(token.code()), qdf::hash_value(token.location()),
                        token.text().hash());
}

void incorporate_data(qdf::DigestSink& sink, Token const& token) {
  qdf::digest_be32(sink, static_cast<std::uint32_t>(token.code()));
  qdf::incorporate_data(sink, token.location());
  qdf::digest_utf16(sink, token.text().view());
}

void strip_annotation_inplace(Token& token) { token.location_ = qdf::Location(); }

std::ostream& operator<<(std::ostream& out, Token const& token) {
  char16_t const* const name = TokenId::toString(token.code());
  out << std::left << std::setw(10);
  if (name != nullptr) {
    out << qdf::ustring_to_local_encoded_string(name);
  } else {
    out << static_cast<long>(token.code());
  }
  // The width lasts for one insertion but std::left stays set, so it is cleared before the
  // location is printed.
  out.unsetf(std::ios_base::left);
  out << token.location();
  if (!token.text().empty()) {
    // The units are written unformatted, so the padding applies to their
    // ASCII form as a whole.
    std::ostringstream ascii;
    for (char16_t unit : token.text().view()) qdf::to_ascii(ascii, unit);
    out << std::left << std::setw(33) << ascii.str();
    out.unsetf(std::ios_base::left);
  }
  return out;
}

}  // namespace veltrix::compiler::core
