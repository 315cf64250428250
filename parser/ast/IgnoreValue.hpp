#pragma once

#include <cstdint>
#include <qdf/Digest.hpp>
#include <utility>

namespace veltrix::compiler::core::detail {

// A field that a node carries but that takes no part in equality, ordering,
// hashing or the digest: source ranges and locations, and the variable a
// reference was converted from. Any two compare equal; each hashes as 0,
// which still takes its step in the node's hash chain.
template <class X>
class IgnoreValue {
 public:
  IgnoreValue() = default;
  // Implicit, so that a node's fields are built from the plain values.
  IgnoreValue(X value) : value_(std::move(value)) {}

  X const& value() const noexcept { return value_; }

  friend bool operator==(IgnoreValue const&, IgnoreValue const&) noexcept { return true; }
  friend int compare(IgnoreValue const&, IgnoreValue const&) noexcept { return 0; }
  friend std::uint64_t hash_value(IgnoreValue const&) noexcept { return 0; }
  friend void incorporate_data(qdf::DigestSink&, IgnoreValue const&) noexcept {}

 private:
  X value_;
};

}  // namespace veltrix::compiler::core::detail
