/*
 * Normalizes extents, counts elements with overflow checks and reshapes without changing the
 * count.
 */
#include <algorithm>
#include <kerv/core/ArraySize.hpp>
#include <kerv/core/Exceptions.hpp>

namespace kerv::core {

namespace {

unsigned long checked_product(unsigned long a, unsigned long b) {
  unsigned long product = 0;
  if (__builtin_mul_overflow(a, b, &product)) throw ArraySizeTooLarge();
  return product;
}

}  // namespace

// {3} and {3, 1, 1} both become 3-by-1, so they compare equal.
ArraySize::ArraySize(unsigned long const* extents, std::size_t count) : extents_(extents, extents + count) {
  while (extents_.size() > 2 && extents_.back() == 1) extents_.pop_back();
  while (extents_.size() < 2) extents_.push_back(1);
  // An extent of 0 empties the array however large the others are.
  numElements_ = std::find(extents_.begin(), extents_.end(), 0ul) == extents_.end() ? 1 : 0;
  // Skipped for an extent of 0: {2^40, 2^40, 0} counts 0 elements instead of overflowing partway.
  if (numElements_ != 0)
    for (unsigned long extent : extents_) numElements_ = checked_product(numElements_, extent);
}

ArraySize ArraySize::reshape(unsigned long m, unsigned long n) const {
  ArraySize shaped{m, n};
  // A 2-by-6 size passes as 3-by-4, 12 against 12.
  if (shaped.numElements() != numElements()) throw ReshapeMismatch();
  return shaped;
}

}  // namespace kerv::core
