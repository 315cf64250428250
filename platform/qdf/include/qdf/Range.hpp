#pragma once

#pragma GCC visibility push(default)

#include <cstdint>
#include <iosfwd>
#include <qdf/Location.hpp>

namespace qdf {

// The stretch of source from `begin` to `end`.
class Range {
 public:
  Range() = default;
  // The empty range at `at`.
  explicit Range(Location const& at) : begin_(at), end_(at) {}
  Range(Location begin, Location end) : begin_(std::move(begin)), end_(std::move(end)) {}

  Location const& begin() const { return begin_; }
  Location const& end() const { return end_; }

  friend bool operator==(Range const&, Range const&) = default;

 private:
  Location begin_;
  Location end_;
};

// From the start of `first` to the end of `last`.
inline Range operator+(Range const& first, Range const& last) { return Range(first.begin(), last.end()); }

// The fold from 0 over the begin's and the end's hashes: equal ranges hash
// alike.
std::uint64_t hash_value(Range const& range);
std::ostream& operator<<(std::ostream& out, Range const& range);

}  // namespace qdf

#pragma GCC visibility pop
