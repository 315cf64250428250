/*
 * Checks the interned strings TableString (char) and UTableString (char16_t). Equal texts share
 * one stored copy, so the tests compare data() pointers to see whether interning worked, also when
 * many threads enter the same texts at once. Hash and order depend on the text and not on its
 * address, so they are checked against fixed results.
 */
#include <gtest/gtest.h>

#include <latch>
#include <qdf/TableString.hpp>
#include <string>
#include <thread>
#include <vector>

namespace {

using qdf::TableString;
using qdf::UTableString;

TEST(TableString, EqualTextsShareOneHandle) {
  // Two separate buffers, so that equal pointers below must come from interning and not from a
  // common source.
  std::string const a = "velocity";
  std::string const b = "velocity";
  TableString const x(a);
  TableString const y(b);
  EXPECT_EQ(x.data(), y.data());
  EXPECT_TRUE(x.equal_(y));
  EXPECT_EQ(x.compare_(y), 0);
  EXPECT_NE(TableString("velocit").data(), x.data());
  EXPECT_EQ(x.view(), "velocity");
}

TEST(TableString, EmptyTextIsNeverNull) {
  TableString const none;
  EXPECT_NE(none.data(), nullptr);
  EXPECT_EQ(none.data()[0], '\0');
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(TableString("", 0), none);
  EXPECT_EQ(UTableString().data()[0], u'\0');
}

TEST(TableString, TextsAreTerminatedAndCutAtTheGivenLength) {
  char const text[] = "abcdef";
  TableString const s(text, 3);
  EXPECT_EQ(s.size(), 3u);
  // In the source buffer the unit at index 3 is d, so the terminator can only come from a copy.
  EXPECT_EQ(s.data()[3], '\0');
  EXPECT_EQ(s, TableString("abc"));
}

TEST(TableString, HashIsFnv1aOfTheBytes) {
  // With no byte to mix in, the empty text keeps the starting value, the same one that h starts
  // from below.
  EXPECT_EQ(TableString().hash(), 0xcbf29ce484222325ULL);
  EXPECT_EQ(TableString("a").hash(), 0xaf63dc4c8601ec8cULL);
  EXPECT_EQ(TableString("foobar").hash(), 0x85944171f73967e8ULL);
  // UTF-16 units hash low byte first: u"a" is the bytes 61 00.
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (unsigned byte : {0x61u, 0x00u}) h = (h ^ byte) * 0x100000001b3ULL;
  EXPECT_EQ(UTableString(u"a").hash(), h);
}

TEST(TableString, OrderIsByUnitsWithPrefixFirst) {
  struct Case {
    char const* a;
    char const* b;
    int expected;
  };
  Case const cases[] = {
      {"a", "b", -1},
      {"b", "a", 1},
      {"ab", "abc", -1},
      {"abc", "ab", 1},
      {"", "a", -1},
      {"x", "x", 0},
      // Narrow text compares as signed bytes: 0x80 is below every ASCII letter.
      {"\x80", "a", -1},
      {"Z", "a", -1},
  };
  for (auto const& c : cases)
    EXPECT_EQ(TableString(c.a).compare_(TableString(c.b)), c.expected) << c.a << " vs " << c.b;
  // UTF-16 compares as unsigned units.
  EXPECT_EQ(UTableString(u"\u00e9").compare_(UTableString(u"z")), 1);
  EXPECT_LT(UTableString(u"a"), UTableString(u"ab"));
}

TEST(TableString, LongTextsAreInternedToo) {
  std::string const big(200000, 'q');
  TableString const a(big);
  EXPECT_EQ(a.size(), big.size());
  EXPECT_EQ(a, TableString(std::string(big)));
}

TEST(TableString, FirstUseFromManyThreadsAgrees) {
  constexpr int threads = 8;
  constexpr int words = 2000;
  // The latch holds each thread until all of them have arrived, so that their first insertions are
  // likely to overlap.
  std::latch start(threads);
  std::vector<std::vector<char16_t const*>> seen(threads);
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t)
    pool.emplace_back([&, t] {
      start.arrive_and_wait();
      for (int w = 0; w < words; ++w) {
        // A letter chosen by w % 26 is followed by w / 26 times x, so no two values of w give the
        // same text: 53 gives threaded_bxx. The threads go through the same words in the same
        // order, which lets their results be compared as whole vectors.
        std::u16string const text = u"threaded_" + std::u16string(1, static_cast<char16_t>(u'a' + w % 26)) +
                                    std::u16string(static_cast<std::size_t>(w / 26), u'x');
        // Each thread appends to its own inner vector, and the outer one already has its full
        // size, so no lock is needed.
        seen[t].push_back(UTableString(text).data());
      }
    });
  // seen may be read only after the threads are joined.
  for (auto& thread : pool) thread.join();
  for (int t = 1; t < threads; ++t) EXPECT_EQ(seen[t], seen[0]);
}

}  // namespace
