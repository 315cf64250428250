#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace veltrix::compiler::core::test_support {

// splitmix64: a generator whose every output the code fixes, unlike the
// distributions of the standard library, which differ between libraries, so
// generated text is the same on every machine.
class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 to n - 1.
  std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }
  // True with probability percent / 100.
  bool chance(unsigned percent) { return below(100) < percent; }

  template <class T, std::size_t N>
  T const& pick(std::array<T, N> const& items) {
    return items[below(N)];
  }

 private:
  std::uint64_t state_;
};

}  // namespace veltrix::compiler::core::test_support
