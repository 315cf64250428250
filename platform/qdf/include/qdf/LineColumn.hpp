#pragma once

#pragma GCC visibility push(default)

#include <cstdint>
#include <iosfwd>
#include <qdf/Digest.hpp>
#include <qdf/Exception.hpp>

namespace qdf {

// A line and a column, both counted from 0.
class LineColumn {
 public:
  // Neither the line nor the column may exceed this.
  static constexpr unsigned long max_value = 0x7FFFFFFF;

  class ValueTooLarge : public Exception {
   public:
    ValueTooLarge(unsigned long line, unsigned long column);
  };

  LineColumn() = default;
  // Throws ValueTooLarge when the line or the column exceeds max_value.
  LineColumn(unsigned long line, unsigned long column);

  unsigned long line() const { return line_; }
  unsigned long column() const { return column_; }

  friend bool operator==(LineColumn const&, LineColumn const&) = default;

 private:
  std::uint32_t line_ = 0;
  std::uint32_t column_ = 0;
};

// 0 equal, 1 less, 2 greater: by line, then column.
int compare(LineColumn const& a, LineColumn const& b);
std::uint64_t hash_value(LineColumn const& position);
// The line, then the column, each as 4 bytes big-endian.
void incorporate_data(DigestSink& sink, LineColumn const& position);
// "line:column", counted from 1.
std::ostream& operator<<(std::ostream& out, LineColumn const& position);

}  // namespace qdf

#pragma GCC visibility pop
