#pragma once

#include <string_view>

namespace quant2::core::detail {

inline bool is_letter(char c) noexcept { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
inline bool is_digit(char c) noexcept { return c >= '0' && c <= '9'; }
inline bool is_symbol_char(char c) noexcept { return is_letter(c) || is_digit(c) || c == '_'; }

inline bool is_symbol(std::string_view text) noexcept {
  if (text.empty() || !is_letter(text[0])) return false;
  for (char c : text)
    if (!is_symbol_char(c)) return false;
  return true;
}

}  // namespace quant2::core::detail
