/*
 * Gives file names, positions, locations and ranges their comparison, hash and printed form, and
 * all but file names their digest bytes. Composite values go through their parts in a fixed order:
 * line before column, file name before position, begin before end. Lines and columns count from
 * zero inside and from one in print.
 */
#include <ostream>
#include <qdf/Compare.hpp>
#include <qdf/Hash.hpp>
#include <qdf/LocationException.hpp>
#include <qdf/Range.hpp>
#include <qdf/Text.hpp>

namespace qdf {

int compare(FileName const& a, FileName const& b) {
  int const c = a.text().compare_(b.text());
  return c < 0 ? compare_less : c > 0 ? compare_greater : compare_equal;
}

std::uint64_t hash_value(FileName const& name) { return name.text().hash(); }

std::ostream& operator<<(std::ostream& out, FileName const& name) {
  return out << ustring_to_local_encoded_string(name.text().view());
}

LineColumn::ValueTooLarge::ValueTooLarge(unsigned long line, unsigned long column)
    : Exception("line " + std::to_string(line) + ", column " + std::to_string(column) +
                " exceeds the largest position " + std::to_string(max_value)) {}

LineColumn::LineColumn(unsigned long line, unsigned long column) {
  // The test must come before the casts, since a cast to 32 bits silently drops the high bits of a
  // larger value.
  if (line > max_value || column > max_value) throw ValueTooLarge(line, column);
  line_ = static_cast<std::uint32_t>(line);
  column_ = static_cast<std::uint32_t>(column);
}

int compare(LineColumn const& a, LineColumn const& b) {
  if (int const c = three_way(a.line(), b.line())) return c;
  return three_way(a.column(), b.column());
}

std::uint64_t hash_value(LineColumn const& position) { return hash_fold(0, position.line(), position.column()); }

void incorporate_data(DigestSink& sink, LineColumn const& position) {
  digest_be32(sink, static_cast<std::uint32_t>(position.line()));
  digest_be32(sink, static_cast<std::uint32_t>(position.column()));
}

std::ostream& operator<<(std::ostream& out, LineColumn const& position) {
  return out << position.line() + 1 << ':' << position.column() + 1;
}

int compare(Location const& a, Location const& b) {
  if (int const c = compare(a.fileName(), b.fileName())) return c;
  return compare(a.lineColumn(), b.lineColumn());
}

std::uint64_t hash_value(Location const& location) {
  // The parts are folded in the order that compare uses, and equal locations hash alike because
  // their parts do.
  return hash_fold(0, hash_value(location.fileName()), hash_value(location.lineColumn()));
}

void incorporate_data(DigestSink& sink, Location const& location) {
  // The name goes in as UTF-16 units, high byte first, followed by four bytes each for line and
  // column. Changing this order changes existing digests.
  digest_utf16(sink, location.fileName().text().view());
  incorporate_data(sink, location.lineColumn());
}

std::ostream& operator<<(std::ostream& out, Location const& location) {
  // The column is shown here in every case, whereas a LocationException lets its thrower choose.
  return out << ustring_to_local_encoded_string(LocationException::loc2str(location, true));
}

int compare(Range const& a, Range const& b) {
  if (int const c = compare(a.begin(), b.begin())) return c;
  return compare(a.end(), b.end());
}

std::uint64_t hash_value(Range const& range) {
  return hash_fold(0, hash_value(range.begin()), hash_value(range.end()));
}

void incorporate_data(DigestSink& sink, Range const& range) {
  incorporate_data(sink, range.begin());
  incorporate_data(sink, range.end());
}

std::ostream& operator<<(std::ostream& out, Range const& range) { return out << range.begin() << '-' << range.end(); }

}  // namespace qdf
