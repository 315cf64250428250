#include <gtest/gtest.h>

#include <qdf/Compare.hpp>
#include <qdf/Hash.hpp>
#include <qdf/LocationException.hpp>
#include <qdf/Range.hpp>
#include <sstream>

namespace {

using qdf::FileName;
using qdf::LineColumn;
using qdf::Location;

TEST(LineColumn, HoldsValuesUpToTheLimit) {
  LineColumn const top(LineColumn::max_value, LineColumn::max_value);
  EXPECT_EQ(top.line(), LineColumn::max_value);
  EXPECT_EQ(top.column(), LineColumn::max_value);
  EXPECT_THROW(LineColumn(LineColumn::max_value + 1, 0), LineColumn::ValueTooLarge);
  EXPECT_THROW(LineColumn(0, LineColumn::max_value + 1), LineColumn::ValueTooLarge);
  EXPECT_THROW(LineColumn(0, ~0UL), qdf::Exception);
}

TEST(LineColumn, OrdersByLineThenColumn) {
  EXPECT_EQ(compare(LineColumn(1, 9), LineColumn(2, 0)), qdf::compare_less);
  EXPECT_EQ(compare(LineColumn(2, 1), LineColumn(2, 0)), qdf::compare_greater);
  EXPECT_EQ(compare(LineColumn(2, 1), LineColumn(2, 1)), qdf::compare_equal);
}

TEST(Location, OrdersByFileFirst) {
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
  qdf::Range const joined = qdf::Range(l1, l2) + qdf::Range(l3, l4);
  EXPECT_EQ(joined.begin(), l1);
  EXPECT_EQ(joined.end(), l4);
  EXPECT_EQ(qdf::Range(l2).begin(), qdf::Range(l2).end());
}

TEST(Range, HashFoldsBeginThenEndAndAgreesWithEquality) {
  Location const from(FileName(u"f"), LineColumn(1, 1));
  Location const to(FileName(u"f"), LineColumn(1, 5));
  qdf::Range const range(from, to);
  EXPECT_EQ(hash_value(range), qdf::hash_fold(0, hash_value(from), hash_value(to)));
  EXPECT_EQ(hash_value(range), hash_value(qdf::Range(Location(FileName(u"f"), LineColumn(1, 1)), to)));
  // The ends are not interchangeable, and the file name counts.
  EXPECT_NE(hash_value(range), hash_value(qdf::Range(to, from)));
  EXPECT_NE(hash_value(range), hash_value(qdf::Range(Location(FileName(u"g"), LineColumn(1, 1)), to)));
}

}  // namespace
