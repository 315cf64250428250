#pragma once

#pragma GCC visibility push(default)

#include <cstdint>
#include <iosfwd>
#include <qdf/Digest.hpp>
#include <qdf/FileName.hpp>
#include <qdf/LineColumn.hpp>

namespace qdf {

// Where something starts in a source: a file and a line and column there.
class Location {
 public:
  Location() = default;
  Location(FileName fileName, LineColumn lineColumn) : fileName_(std::move(fileName)), lineColumn_(lineColumn) {}

  FileName const& fileName() const { return fileName_; }
  LineColumn const& lineColumn() const { return lineColumn_; }

  friend bool operator==(Location const&, Location const&) = default;

 private:
  FileName fileName_;
  LineColumn lineColumn_;
};

// 0 equal, 1 less, 2 greater: by file name, then line and column.
int compare(Location const& a, Location const& b);
// The fold from 0 over the file name's hash and the line and column's hash.
std::uint64_t hash_value(Location const& location);
// The file name's UTF-16 units (two bytes each, high first), then the line
// and the column.
void incorporate_data(DigestSink& sink, Location const& location);
// "file:line:column", counted from 1, the file left out when it has no name.
std::ostream& operator<<(std::ostream& out, Location const& location);

}  // namespace qdf

#pragma GCC visibility pop
