#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <veltrix/compiler/core/parser/parse/TokenId.hpp>
#include <veltrix/compiler/core/parser/parse/detail/KindTable.hpp>

namespace veltrix::compiler::core {

namespace {

using Code = TokenId::Value;

struct TokenRow {
  Code code;
  char16_t const* name;
};

#define VELTRIX_CORE_TOKEN_ROW(name, code) TokenRow{TokenId::name, u"" #name},
constexpr TokenRow token_rows[] = {VELTRIX_CORE_TOKEN_IDS(VELTRIX_CORE_TOKEN_ROW)};
#undef VELTRIX_CORE_TOKEN_ROW

constexpr std::size_t token_count = std::size(token_rows);
static_assert(token_count == 129 && TokenId::FILE_LINE_COLUMN == 258 && TokenId::VALUE == 386);

// A code's row is found by subtraction, so the codes must follow each other.
static_assert([] {
  for (std::size_t i = 0; i < token_count; ++i) {
    if (token_rows[i].code != TokenId::FILE_LINE_COLUMN + static_cast<std::int32_t>(i)) {
      return false;
    }
  }
  return true;
}());

constexpr bool is_token_code(Code code) { return code >= TokenId::FILE_LINE_COLUMN && code <= TokenId::VALUE; }

constexpr std::size_t row_index(Code code) { return static_cast<std::size_t>(code - TokenId::FILE_LINE_COLUMN); }

struct KindToCode {
  Kind kind;
  Code code;
};

// The kinds whose token is not the one of their own name. They win over the
// name lookup, which is why NESTED gives FUNCTION_TOKEN although a token
// named NESTED exists. A bad character is answered like the punctuation that
// starts no token.
constexpr KindToCode explicit_pairs[] = {
    {Kind::BACKQUOTE, TokenId::BAD_CHAR},
    {Kind::BADCHAR, TokenId::BAD_CHAR},
    {Kind::BLKCOM, TokenId::BLOCK_COMMENT},
    {Kind::BLKEND, TokenId::BLOCK_COMMENT},
    {Kind::BLKSTART, TokenId::BLOCK_COMMENT},
    {Kind::CPAD, TokenId::CODEPAD_COMMENT},
    {Kind::DOLLAR, TokenId::BAD_CHAR},
    {Kind::DOTDOT, TokenId::BAD_DOTDOTDOT},
    {Kind::DOUBLEQUOTE, TokenId::BAD_CHAR},
    {Kind::EMPTY, TokenId::EOI},
    {Kind::EOLERR, TokenId::EOLERR},
    {Kind::FLOAT, TokenId::NUMBER},
    {Kind::FP_ERR, TokenId::BAD_NUMBER},
    {Kind::FUNCTION, TokenId::FUNCTION_TOKEN},
    {Kind::IEOL, TokenId::WHITE},
    {Kind::INT, TokenId::NUMBER},
    {Kind::NESTED, TokenId::FUNCTION_TOKEN},
    {Kind::SEOL, TokenId::EOL},
    {Kind::SHARP, TokenId::BAD_CHAR},
};

// The code of the token named `name` (the lowest one, were names shared), or
// INTERNAL_ERROR when no token has that name.
constexpr Code code_named(std::u16string_view name) {
  for (auto const& row : token_rows) {
    if (name == row.name) {
      return row.code;
    }
  }
  return TokenId::INTERNAL_ERROR;
}

constexpr std::array<Code, kind_count> conversion = [] {
  std::array<Code, kind_count> table{};
  std::array<bool, kind_count> set{};
  for (auto const& pair : explicit_pairs) {
    table[pair.kind] = pair.code;
    set[pair.kind] = true;
  }
  for (std::size_t k = 0; k < kind_count; ++k) {
    if (!set[k]) {
      table[k] = code_named(detail::kind_rows[k].name);
    }
  }
  return table;
}();

// A code is reserved when the kinds converting to it are reserved words. When
// several kinds convert to one code the highest kind decides: PRE is a
// reserved word, but the later kinds that share its INTERNAL_ERROR are not.
constexpr std::array<bool, token_count> reserved_keywords = [] {
  std::array<bool, token_count> flags{};
  for (std::size_t k = 0; k < kind_count; ++k) {
    flags[row_index(conversion[k])] = !detail::reserved_word_entry(Kind(k)).empty();
  }
  return flags;
}();

}  // namespace

char16_t const* TokenId::toString(Value code) {
  return is_token_code(code) ? token_rows[row_index(code)].name : nullptr;
}

TokenId::Value TokenId::convert(Kind kind) { return kind < kind_count ? conversion[kind] : INTERNAL_ERROR; }

bool TokenId::isReservedKeyword(Value code) { return is_token_code(code) && reserved_keywords[row_index(code)]; }

ModelType::Value TokenId::modelType(Value code) {
  switch (code) {
    case DDOMAIN:
      return ModelType::domain;
    case COMPONENT:
      return ModelType::component;
    default:
      return ModelType::none;
  }
}

}  // namespace veltrix::compiler::core
