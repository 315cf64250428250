#pragma once

#pragma GCC visibility push(default)

#include <cstdint>
#include <kerv/core/Array.hpp>
#include <qdf/Digest.hpp>

namespace vald2::core {

// The array a stored value holds.
class ValueData {
 public:
  explicit ValueData(kerv::core::Constant data) : data_(std::move(data)) {}

  kerv::core::Constant const& data() const noexcept { return data_; }

 private:
  kerv::core::Constant data_;
};

// One total order, with == and the hash consistent with it: the element type
// (bool, int32, uint64, double), then the number of dimensions, the extents,
// and the elements in storage order. Doubles order by IEEE 754 total order
// (-0 before +0) except that every NaN is one value, above +inf: the text
// form of a value carries no NaN sign or payload.
// compare gives 0 equal, 1 less, 2 greater.
int compare(ValueData const& a, ValueData const& b);
bool operator==(ValueData const& a, ValueData const& b);
std::uint64_t hash_value(ValueData const& data);
// The element type, the number of dimensions and each extent as 8-byte
// big-endian words, then each element: a bool as one byte, an int32 as 4
// bytes and a uint64 or the bits of a double (NaN as the one quiet NaN) as 8,
// big-endian.
void incorporate_data(qdf::DigestSink& sink, ValueData const& data);

}  // namespace vald2::core

#pragma GCC visibility pop
