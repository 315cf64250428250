#pragma once

#pragma GCC visibility push(default)

#include <cstdint>
#include <iosfwd>
#include <qdf/Digest.hpp>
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

// 0 equal, 1 less, 2 greater: by the begin locations, then the ends; agrees
// with ==.
int compare(Range const& a, Range const& b);
// The fold from 0 over the hashes of the begin and the end location.
std::uint64_t hash_value(Range const& range);
// The begin location's image, then the end's.
void incorporate_data(DigestSink& sink, Range const& range);
std::ostream& operator<<(std::ostream& out, Range const& range);

}  // namespace qdf

#pragma GCC visibility pop
