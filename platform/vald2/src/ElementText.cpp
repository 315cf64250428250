#include "ElementText.hpp"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace vald2::core::detail {

namespace {

struct Signed {
  bool negative;
  std::string_view magnitude;
};

Signed split_sign(std::string_view text) {
  std::size_t const minus = std::min(text.find_first_not_of('-'), text.size());
  return {minus % 2 == 1, text.substr(minus)};
}

// Digits only: no sign, fraction or exponent.
boost::optional<unsigned long> parse_digits(std::string_view text) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return boost::none;
  unsigned long value = 0;
  auto const [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc()) return boost::none;
  return value;
}

}  // namespace

std::string element_text(bool value) { return value ? "1" : "0"; }
std::string element_text(int value) { return std::to_string(value); }
std::string element_text(unsigned long value) { return std::to_string(value); }

std::string element_text(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  char buffer[32];
  auto const [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, end);
}

template <>
boost::optional<unsigned long> parse_element(std::string_view text) {
  Signed const number = split_sign(text);
  auto const magnitude = parse_digits(number.magnitude);
  if (!magnitude || (number.negative && *magnitude != 0)) return boost::none;
  return magnitude;
}

template <>
boost::optional<bool> parse_element(std::string_view text) {
  auto const value = parse_element<unsigned long>(text);
  if (!value || *value > 1) return boost::none;
  return *value == 1;
}

template <>
boost::optional<int> parse_element(std::string_view text) {
  Signed const number = split_sign(text);
  auto const magnitude = parse_digits(number.magnitude);
  unsigned long const limit = number.negative ? static_cast<unsigned long>(INT_MAX) + 1 : INT_MAX;
  if (!magnitude || *magnitude > limit) return boost::none;
  long const value = static_cast<long>(*magnitude);
  return static_cast<int>(number.negative ? -value : value);
}

template <>
boost::optional<double> parse_element(std::string_view text) {
  Signed const number = split_sign(text);
  // The scanner also takes "d" for the exponent letter.
  std::string magnitude(number.magnitude);
  std::replace_if(
      magnitude.begin(), magnitude.end(), [](char c) { return c == 'd' || c == 'D'; }, 'e');
  if (magnitude.empty() || magnitude[0] == '+' || magnitude[0] == '-') return boost::none;
  double value = 0;
  auto const [end, error] = std::from_chars(magnitude.data(), magnitude.data() + magnitude.size(), value);
  if (error != std::errc() || end != magnitude.data() + magnitude.size()) return boost::none;
  return number.negative ? -value : value;
}

}  // namespace vald2::core::detail
