#pragma once

#pragma GCC visibility push(default)

#include <cstdint>

namespace qdf {

// The 64-bit combine step every hash of the product family is folded with.
// Written out rather than taken from a library so the values never change.
constexpr void hash_combine(std::uint64_t& seed, std::uint64_t value) noexcept {
  constexpr std::uint64_t m = 0xc6a4a7935bd1e995ULL;
  value *= m;
  value ^= value >> 47;
  value *= m;
  seed ^= value;
  seed *= m;
  seed += 0xe6546b64ULL;
}

// The fold from `seed` over the values, in order.
template <class... Values>
constexpr std::uint64_t hash_fold(std::uint64_t seed, Values... values) noexcept {
  (hash_combine(seed, static_cast<std::uint64_t>(values)), ...);
  return seed;
}

static_assert(hash_fold(0, 0) == 0xe6546b64ULL);
static_assert(hash_fold(0, 0, 0) == 0xcb34c5ae03d8f098ULL);

}  // namespace qdf

#pragma GCC visibility pop
