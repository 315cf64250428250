#include <bit>
#include <cmath>
#include <qdf/Compare.hpp>
#include <qdf/Hash.hpp>
#include <type_traits>
#include <vald2/core/ValueData.hpp>

namespace vald2::core {

namespace {

using kerv::core::ArraySize;

// The bits that stand for a double: every NaN is one value.
std::uint64_t canonical_bits(double value) {
  return std::isnan(value) ? 0x7ff8000000000000ULL : std::bit_cast<std::uint64_t>(value);
}

// Keys that order as the elements do and are equal exactly when they are.
std::uint64_t order_key(bool value) { return value ? 1 : 0; }
std::uint64_t order_key(int value) { return static_cast<std::uint32_t>(value) ^ 0x80000000u; }
std::uint64_t order_key(unsigned long value) { return value; }
std::uint64_t order_key(double value) {
  // IEEE 754 total order: the negatives, reversed, below the positives.
  constexpr std::uint64_t sign = 1ULL << 63;
  std::uint64_t const bits = canonical_bits(value);
  return (bits & sign) ? ~bits : bits | sign;
}

void digest_element(qdf::DigestSink& sink, bool value) {
  char const byte = value ? 1 : 0;
  sink(&byte, 1);
}
void digest_element(qdf::DigestSink& sink, int value) { qdf::digest_be32(sink, static_cast<std::uint32_t>(value)); }
void digest_element(qdf::DigestSink& sink, unsigned long value) { qdf::digest_be64(sink, value); }
void digest_element(qdf::DigestSink& sink, double value) { qdf::digest_be64(sink, canonical_bits(value)); }

int compare_sizes(ArraySize const& a, ArraySize const& b) {
  if (int const c = qdf::three_way(a.size(), b.size())) return c;
  for (std::size_t d = 0; d < a.size(); ++d)
    if (int const c = qdf::three_way(a(d), b(d))) return c;
  return qdf::compare_equal;
}

}  // namespace

int compare(ValueData const& a, ValueData const& b) {
  if (int const c = qdf::three_way(a.data().index(), b.data().index())) return c;
  return std::visit(
      [&b](auto const& x) {
        auto const& y = std::get<std::decay_t<decltype(x)>>(b.data());
        if (int const c = compare_sizes(x.size(), y.size())) return c;
        for (unsigned long i = 0; i < x.size().numElements(); ++i)
          if (int const c = qdf::three_way(order_key(x.x()[i]), order_key(y.x()[i]))) return c;
        return qdf::compare_equal;
      },
      a.data());
}

bool operator==(ValueData const& a, ValueData const& b) { return compare(a, b) == qdf::compare_equal; }

std::uint64_t hash_value(ValueData const& data) {
  return std::visit(
      [&data](auto const& array) {
        ArraySize const& size = array.size();
        std::uint64_t hash = qdf::hash_fold(0, data.data().index(), size.size());
        for (std::size_t d = 0; d < size.size(); ++d) qdf::hash_combine(hash, size(d));
        for (unsigned long i = 0; i < size.numElements(); ++i) qdf::hash_combine(hash, order_key(array.x()[i]));
        return hash;
      },
      data.data());
}

void incorporate_data(qdf::DigestSink& sink, ValueData const& data) {
  std::visit(
      [&](auto const& array) {
        ArraySize const& size = array.size();
        qdf::digest_be64(sink, data.data().index());
        qdf::digest_be64(sink, size.size());
        for (std::size_t d = 0; d < size.size(); ++d) qdf::digest_be64(sink, size(d));
        for (unsigned long i = 0; i < size.numElements(); ++i) digest_element(sink, array.x()[i]);
      },
      data.data());
}

}  // namespace vald2::core
