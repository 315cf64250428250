#pragma once

#pragma GCC visibility push(default)

#include <boost/container/small_vector.hpp>
#include <cstddef>
#include <initializer_list>

namespace kerv::core {

// The extents of an array, first dimension first. There are always at least
// two, and trailing extents of 1 beyond the second are dropped, so a scalar is
// 1-by-1 however it was written.
class ArraySize {
 public:
  // 0-by-0.
  ArraySize() : ArraySize({0, 0}) {}
  // Throws ArraySizeTooLarge when the element count does not fit 64 bits.
  ArraySize(unsigned long const* extents, std::size_t count);
  ArraySize(std::initializer_list<unsigned long> extents) : ArraySize(extents.begin(), extents.size()) {}

  // The number of dimensions.
  std::size_t size() const noexcept { return extents_.size(); }
  // The extent of dimension `d`; 1 beyond the last.
  unsigned long operator()(std::size_t d) const noexcept { return d < extents_.size() ? extents_[d] : 1; }
  unsigned long m() const noexcept { return extents_[0]; }
  // The second extent, also for arrays of more dimensions.
  unsigned long n() const noexcept { return extents_[1]; }
  unsigned long numElements() const noexcept { return numElements_; }

  // The same elements as `m` rows and `n` columns; throws ReshapeMismatch when
  // that is another number of elements.
  ArraySize reshape(unsigned long m, unsigned long n) const;

  friend bool operator==(ArraySize const&, ArraySize const&) = default;

 private:
  boost::container::small_vector<unsigned long, 4> extents_;
  unsigned long numElements_;
};

}  // namespace kerv::core

#pragma GCC visibility pop
