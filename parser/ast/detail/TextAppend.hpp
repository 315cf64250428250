#pragma once

#include <charconv>
#include <qdf/NbIdPath.hpp>
#include <string>
#include <string_view>

namespace veltrix::compiler::core::detail {

// Narrow texts of the tree (identifiers, numbers, units, reserved names) are
// ASCII; each byte becomes one code unit, sign-extended.
inline void append_widened(std::u16string& out, std::string_view text) {
  out.reserve(out.size() + text.size());
  for (char c : text) out += static_cast<char16_t>(static_cast<signed char>(c));
}

inline std::u16string widened(std::string_view text) {
  std::u16string out;
  append_widened(out, text);
  return out;
}

// Decimal digits only, without the locale.
inline std::string decimal_text(unsigned long long number) {
  char digits[24];
  auto const end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  return std::string(digits, end);
}

inline void append_decimal(std::u16string& out, unsigned long long number) {
  append_widened(out, decimal_text(number));
}

// The identifiers joined by ".".
template <std::size_t MinLength>
void append_path(std::u16string& out, qdf::BasicNbIdPath<MinLength> const& path) {
  bool first = true;
  for (qdf::NbId const& id : path) {
    if (!first) out += u'.';
    first = false;
    append_widened(out, id.view());
  }
}

// "(" text ")".
inline std::u16string enclosed(std::u16string const& text) {
  std::u16string out;
  out.reserve(text.size() + 2);
  out += u'(';
  out += text;
  out += u')';
  return out;
}

// Each item printed by `print(out, item)`, separated by `separator`.
template <class Items, class Print>
void append_joined(std::u16string& out, Items const& items, std::u16string_view separator, Print&& print) {
  bool first = true;
  for (auto const& item : items) {
    if (!first) out += separator;
    first = false;
    print(out, item);
  }
}

}  // namespace veltrix::compiler::core::detail
