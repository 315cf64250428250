#include <charconv>
#include <climits>
#include <numeric>
#include <quant2/core/ExprText.hpp>
#include <vector>

#include "Symbol.hpp"

namespace quant2::core {

InvalidUnitExpression::InvalidUnitExpression(std::string_view text)
    : MessageException(qdf::Message(
          catalog_core::BaseMsgID("quadrel:quant2:core", "InvalidUnitExpression", 1, {std::string(text)}))) {}

namespace {

using Powers = std::map<std::string, Exponent, std::less<>>;

// Reads a unit expression without recursion, so nesting depth costs heap, not
// stack: each open parenthesis keeps the product of its own terms so far.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  Factors factors() {
    struct Open {
      Powers product;
      bool dividing = false;  // the next term divides
    };
    std::vector<Open> open(1);
    for (;;) {
      while (take('(')) open.emplace_back();
      Powers primary = symbol_or_one();
      for (;;) {
        if (take('^')) raise(primary, exponent());
        multiply(open.back().product, primary, open.back().dividing);
        if (take('*') || take('/')) {
          open.back().dividing = text_[pos_ - 1] == '/';
          break;
        }
        if (take(')')) {
          if (open.size() == 1) fail();
          primary = std::move(open.back().product);
          open.pop_back();
          continue;
        }
        if (at_end() && open.size() == 1) return intern(open.back().product);
        fail();
      }
    }
  }

 private:
  [[noreturn]] void fail() const { throw InvalidUnitExpression(text_); }

  void skip_blanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
  }
  char peek() {
    skip_blanks();
    return pos_ < text_.size() ? text_[pos_] : '\0';
  }
  bool take(char c) {
    if (peek() != c || c == '\0') return false;
    ++pos_;
    return true;
  }
  bool at_end() { return peek() == '\0' && pos_ == text_.size(); }

  std::string_view span(bool (*part)(char)) {
    std::size_t const start = pos_;
    while (pos_ < text_.size() && part(text_[pos_])) ++pos_;
    return text_.substr(start, pos_ - start);
  }

  Powers symbol_or_one() {
    char const c = peek();
    if (detail::is_letter(c)) return Powers{{std::string(span(detail::is_symbol_char)), Exponent(1)}};
    if (span(detail::is_digit) != "1") fail();
    return {};
  }

  int digits() {
    skip_blanks();
    std::string_view const number = span(detail::is_digit);
    int value = 0;
    auto const [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.empty() || error != std::errc()) fail();
    return value;
  }
  int integer() { return take('-') ? -digits() : digits(); }

  Exponent exponent() {
    if (!take('(')) return Exponent(integer());
    int const numerator = integer();
    int const denominator = take('/') ? digits() : 1;
    if (denominator == 0 || !take(')')) fail();
    return Exponent(numerator, denominator);
  }

  // Numerators and denominators are at most INT_MAX in size, so each product
  // below fits 62 bits and each sum 63.
  Exponent reduced(long long numerator, long long denominator) const {
    long long const divisor = std::gcd(numerator, denominator);
    numerator /= divisor;
    denominator /= divisor;
    if (numerator > INT_MAX || numerator < -INT_MAX || denominator > INT_MAX) fail();
    return Exponent(static_cast<int>(numerator), static_cast<int>(denominator));
  }
  Exponent sum(Exponent a, Exponent b) const {
    return reduced(static_cast<long long>(a.numerator()) * b.denominator() +
                       static_cast<long long>(b.numerator()) * a.denominator(),
                   static_cast<long long>(a.denominator()) * b.denominator());
  }
  Exponent product(Exponent a, Exponent b) const {
    return reduced(static_cast<long long>(a.numerator()) * b.numerator(),
                   static_cast<long long>(a.denominator()) * b.denominator());
  }

  void raise(Powers& powers, Exponent by) const {
    for (auto i = powers.begin(); i != powers.end();) {
      i->second = product(i->second, by);
      i = i->second.numerator() == 0 ? powers.erase(i) : std::next(i);
    }
  }

  void multiply(Powers& into, Powers const& by, bool dividing) const {
    for (auto const& [symbol, exponent] : by) {
      Exponent const total = sum(into[symbol], dividing ? -exponent : exponent);
      if (total.numerator() == 0)
        into.erase(symbol);
      else
        into[symbol] = total;
    }
  }

  static Factors intern(Powers const& powers) {
    FactorMap factors;
    for (auto const& [symbol, exponent] : powers) factors.emplace(UnitId(symbol), exponent);
    return Factors(factors);
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

void append_exponent(std::string& out, Exponent magnitude) {
  if (magnitude.denominator() != 1)
    out += "^(" + std::to_string(magnitude.numerator()) + '/' + std::to_string(magnitude.denominator()) + ')';
  else if (magnitude.numerator() != 1)
    out += '^' + std::to_string(magnitude.numerator());
}

}  // namespace

Factors parse_factors(std::string_view text) { return Parser(text).factors(); }

std::string to_raw_expr(Factors const& factors) {
  std::string numerator;
  std::string denominator;
  for (auto const& [symbol, exponent] : factors.map()) {
    bool const above = exponent.numerator() > 0;
    std::string& part = above ? numerator : denominator;
    if (!above || !part.empty()) part += above ? '*' : '/';
    part += symbol.view();
    append_exponent(part, above ? exponent : -exponent);
  }
  return (numerator.empty() ? "1" : numerator) + denominator;
}

namespace detail {

std::string CheckExprString(std::string_view text) {
  parse_factors(text);
  return std::string(text);
}

}  // namespace detail

}  // namespace quant2::core
