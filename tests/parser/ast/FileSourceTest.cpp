#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <veltrix/compiler/core/parser/ast/FileSource.hpp>

namespace {

using veltrix::compiler::core::FileSource;

FileSource const unknown = static_cast<FileSource>(-1);

TEST(FileSource, ReadsTheTwoWordsExactly) {
  struct Case {
    char const* text;
    FileSource expected;
  };
  for (Case const& c : {Case{"open", FileSource::open}, Case{"closed", FileSource::closed},
                        Case{"  closed rest", FileSource::closed}, Case{"Open", unknown}, Case{"closed!", unknown},
                        Case{"opened", unknown}}) {
    std::istringstream in(c.text);
    FileSource source = FileSource::closed;
    in >> source;
    EXPECT_EQ(source, c.expected) << c.text;
    // An unknown word is a word read like any other.
    EXPECT_FALSE(in.fail()) << c.text;
  }
}

TEST(FileSource, AnExhaustedStreamStoresMinusOneAndKeepsTheExtractionsState) {
  for (char const* text : {"", "   "}) {
    std::istringstream in(text);
    FileSource source = FileSource::open;
    in >> source;
    EXPECT_EQ(source, unknown);
    EXPECT_TRUE(in.fail());
    EXPECT_TRUE(in.eof());
  }
  std::istringstream in("open closed");
  FileSource first = unknown, second = unknown;
  in >> first >> second;
  EXPECT_EQ(first, FileSource::open);
  EXPECT_EQ(second, FileSource::closed);
}

TEST(FileSource, WritesTheWordOrNothingWithBadbit) {
  std::ostringstream out;
  out << FileSource::open << ' ' << FileSource::closed;
  EXPECT_EQ(out.str(), "open closed");
  EXPECT_TRUE(out.good());
  for (FileSource const bad : {unknown, static_cast<FileSource>(2)}) {
    std::ostringstream written;
    written << bad;
    EXPECT_EQ(written.str(), "");
    EXPECT_TRUE(written.bad());
  }
}

}  // namespace
