/*
 * Checks source positions, which are built in layers: a LineColumn holds a line and a column, a
 * Location adds a file name, and a Range joins two Locations. Lines and columns are held from zero
 * and shown from one. Order goes by the outermost part first, so the file name decides before the
 * line, and the line before the column.
 */
#include <gtest/gtest.h>

#include <qdf/Compare.hpp>
#include <qdf/Hash.hpp>
#include <qdf/LocationException.hpp>
#include <qdf/Range.hpp>
#include <sstream>
#include <string>

namespace {

using qdf::FileName;
using qdf::LineColumn;
using qdf::Location;

TEST(LineColumn, HoldsValuesUpToTheLimit) {
  LineColumn const top(LineColumn::max_value, LineColumn::max_value);
  EXPECT_EQ(top.line(), LineColumn::max_value);
  EXPECT_EQ(top.column(), LineColumn::max_value);
  // max_value itself is allowed, and one more in either field throws.
  EXPECT_THROW(LineColumn(LineColumn::max_value + 1, 0), LineColumn::ValueTooLarge);
  EXPECT_THROW(LineColumn(0, LineColumn::max_value + 1), LineColumn::ValueTooLarge);
  // The largest unsigned long has to be refused too and must not wrap into range; the error can be
  // caught as a qdf::Exception.
  EXPECT_THROW(LineColumn(0, ~0UL), qdf::Exception);
}

TEST(LineColumn, OrdersByLineThenColumn) {
  // The line decides first: 1,9 comes before 2,0 although its column is larger.
  EXPECT_EQ(compare(LineColumn(1, 9), LineColumn(2, 0)), qdf::compare_less);
  EXPECT_EQ(compare(LineColumn(2, 1), LineColumn(2, 0)), qdf::compare_greater);
  EXPECT_EQ(compare(LineColumn(2, 1), LineColumn(2, 1)), qdf::compare_equal);
}

TEST(Location, OrdersByFileFirst) {
  // a has the larger line and column, so only the file name can put it first.
  Location const a(FileName(u"a.vlx"), LineColumn(9, 9));
  Location const b(FileName(u"b.vlx"), LineColumn(0, 0));
  EXPECT_EQ(compare(a, b), qdf::compare_less);
  EXPECT_EQ(compare(b, a), qdf::compare_greater);
  EXPECT_EQ(hash_value(a), hash_value(Location(FileName(u"a.vlx"), LineColumn(9, 9))));
  EXPECT_NE(hash_value(a), hash_value(b));
  EXPECT_EQ(Location(), Location(FileName(), LineColumn(0, 0)));
}

TEST(Location, TextCountsFromOne) {
  struct Case {
    Location location;
    bool showColumn;
    std::u16string expected;
  };
  // The held values 4 and 11 show as 5 and 12. Without a file name there is no leading colon, and
  // without the column just the line number is left.
  Case const cases[] = {
      {Location(FileName(u"m.vlx"), LineColumn(0, 0)), true, u"m.vlx:1:1"},
      {Location(FileName(u"m.vlx"), LineColumn(4, 11)), false, u"m.vlx:5"},
      {Location(FileName(u"dir/m.vlx"), LineColumn(4, 11)), true, u"dir/m.vlx:5:12"},
      {Location(FileName(), LineColumn(2, 3)), true, u"3:4"},
      {Location(FileName(), LineColumn(2, 3)), false, u"3"},
  };
  for (auto const& c : cases) EXPECT_EQ(qdf::LocationException::loc2str(c.location, c.showColumn), c.expected);
  std::ostringstream out;
  out << Location(FileName(u"m.vlx"), LineColumn(1, 2));
  EXPECT_EQ(out.str(), "m.vlx:2:3");
}

TEST(Range, PlusJoinsFirstBeginToLastEnd) {
  Location const l1(FileName(u"f"), LineColumn(1, 1));
  Location const l2(FileName(u"f"), LineColumn(1, 5));
  Location const l3(FileName(u"f"), LineColumn(3, 0));
  Location const l4(FileName(u"f"), LineColumn(3, 7));
  // The inner ends l2 and l3 drop out of the joined range, and so does the gap between them.
  qdf::Range const joined = qdf::Range(l1, l2) + qdf::Range(l3, l4);
  EXPECT_EQ(joined.begin(), l1);
  EXPECT_EQ(joined.end(), l4);
  EXPECT_EQ(qdf::Range(l2).begin(), qdf::Range(l2).end());
}

// Ranges order, hash and digest by their begin, then their end, in
// agreement with ==.
TEST(Range, RelationsGoByBeginThenEnd) {
  Location const a(FileName(u"f"), LineColumn(1, 1));
  Location const b(FileName(u"f"), LineColumn(1, 5));
  Location const c(FileName(u"g"), LineColumn(0, 0));
  qdf::Range const ab(a, b);
  // In these results 0 means equal, 1 less and 2 greater.
  EXPECT_EQ(qdf::compare(ab, qdf::Range(a, b)), 0);
  EXPECT_EQ(qdf::hash_value(ab), qdf::hash_value(qdf::Range(a, b)));
  // The hashes of begin and end are folded into the seed 0 in this order, which is why swapping
  // the ends below changes the hash.
  EXPECT_EQ(qdf::hash_value(ab), qdf::hash_fold(0, qdf::hash_value(a), qdf::hash_value(b)));
  EXPECT_EQ(qdf::compare(ab, qdf::Range(a, c)), 1);
  // Both ranges end at b, so the begin decides: b comes after a.
  EXPECT_EQ(qdf::compare(qdf::Range(b, b), ab), 2);
  EXPECT_EQ(qdf::compare(qdf::Range(), ab), 1);
  EXPECT_NE(qdf::hash_value(ab), qdf::hash_value(qdf::Range(a, c)));
  // The ends are not interchangeable, and the file name counts.
  EXPECT_NE(qdf::hash_value(ab), qdf::hash_value(qdf::Range(b, a)));
  EXPECT_NE(qdf::hash_value(ab), qdf::hash_value(qdf::Range(Location(FileName(u"g"), LineColumn(1, 1)), b)));

  std::string range, locations;
  // Both sinks append to a string, so the final comparison covers the joined bytes and not their
  // split into calls.
  qdf::DigestSink toRange = [&range](char const* data, unsigned long size) { range.append(data, size); };
  qdf::DigestSink toLocations = [&locations](char const* data, unsigned long size) { locations.append(data, size); };
  qdf::incorporate_data(toRange, ab);
  qdf::incorporate_data(toLocations, a);
  qdf::incorporate_data(toLocations, b);
  EXPECT_EQ(range, locations);
}

}  // namespace
