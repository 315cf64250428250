/*
 * Checks number texts, makes them from doubles and reads them back. The scan accepts an optional
 * minus, digits with an optional point, an exponent marked by e or d, and a closing i or j.
 * Reading relies on that shape: it strips sign and imaginary unit, turns d into e and hands the
 * rest to std::from_chars.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <qdf/NumberString.hpp>
#include <string>
#include <system_error>

namespace qdf {

namespace {

bool isDigit(char16_t c) { return c >= '0' && c <= '9'; }

template <class Char>
bool validNumber(std::basic_string_view<Char> text) noexcept {
  std::size_t i = 0;
  // Past the end this yields a zero character, which matches nothing the scan looks for, so the
  // steps below need no bounds checks.
  auto const at = [&text](std::size_t k) -> Char { return k < text.size() ? text[k] : Char(0); };
  auto const digits = [&]() {
    std::size_t const start = i;
    while (isDigit(at(i))) ++i;
    return i - start;
  };
  if (at(i) == '-') ++i;
  std::size_t mantissaDigits = digits();
  if (at(i) == '.') {
    ++i;
    mantissaDigits += digits();
  }
  // ".5" and "5." each have a mantissa digit and pass; "." and "-" have none and fail.
  if (mantissaDigits == 0) return false;
  if (Char const e = at(i); e == 'e' || e == 'E' || e == 'd' || e == 'D') {
    ++i;
    if (at(i) == '+' || at(i) == '-') ++i;
    if (digits() == 0) return false;
  }
  if (at(i) == 'i' || at(i) == 'j') ++i;
  // Anything left over refuses the text, such as the "x" in "1.5x".
  return i == text.size();
}

// The power of ten of the leading digit of a valid number text without sign
// and imaginary unit (saturated); only its sign is used, to tell an overflow
// from an underflow.
long decimalOrder(std::string_view text) {
  std::size_t const exponentAt = text.find_first_of("eE");
  std::string_view const mantissa = text.substr(0, exponentAt);
  std::size_t const point = mantissa.find('.');
  std::size_t const integerDigits = point == std::string_view::npos ? mantissa.size() : point;
  std::size_t const firstNonZero = mantissa.find_first_not_of("0.");
  if (firstNonZero == std::string_view::npos) return 0;
  // A point before the first non-zero digit is not counted as a digit place. In "0.05" that digit
  // has index 3, so position is 2 and the order is 1 - 1 - 2 = -2.
  long const position = static_cast<long>(firstNonZero) - (point != std::string_view::npos && point < firstNonZero);
  long exponent = 0;
  if (exponentAt != std::string_view::npos) {
    std::string_view digits = text.substr(exponentAt + 1);
    bool const negative = !digits.empty() && digits[0] == '-';
    if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) digits.remove_prefix(1);
    // Capping after each digit keeps a long run of exponent digits from overflowing.
    for (char c : digits) exponent = std::min(exponent * 10 + (c - '0'), 1L << 40);
    if (negative) exponent = -exponent;
  }
  return static_cast<long>(integerDigits) - 1 - position + exponent;
}

}  // namespace

InvalidNumberString::InvalidNumberString(std::u16string text)
    : MessageException(Message(detail::invalid_text_message("InvalidNumberString", std::move(text)))) {}

bool detail::NumberStringRule::accepts(std::string_view text) noexcept { return validNumber(text); }
bool detail::NumberStringRule::accepts(std::u16string_view text) noexcept { return validNumber(text); }

namespace {

TableString shortestText(double value) {
  // Infinities and NaN have no spelling in the number syntax, so they are refused; only NaN
  // differs from itself.
  if (!std::isfinite(value)) throw InvalidNumberString(value != value ? u"nan" : value < 0 ? u"-inf" : u"inf");
  char buffer[32];
  // Without a precision, std::to_chars writes the shortest text that reads back as the same
  // double; that takes at most 24 characters, so the buffer suffices.
  auto const result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return TableString(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

}  // namespace

NumberString::NumberString(double value) : TableString(shortestText(value)) {}

double NumberString::number() const noexcept {
  std::string_view text = view();
  bool const negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  if (!text.empty() && (text.back() == 'i' || text.back() == 'j')) text.remove_suffix(1);
  // The exponent letters "d" and "D" are the scanner's; the reader knows "e".
  std::string plain(text);
  for (char& c : plain)
    if (c == 'd' || c == 'D') c = 'e';
  double value = 0.0;
  auto const result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  // std::from_chars leaves value untouched when the result is out of range. "1e999" has order 999
  // and becomes infinity; "1e-999" has order -999 and becomes zero.
  if (result.ec == std::errc::result_out_of_range)
    value = decimalOrder(plain) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  // Negating last keeps the sign of zero and of infinity: "-0" gives -0.0.
  return negative ? -value : value;
}

}  // namespace qdf
