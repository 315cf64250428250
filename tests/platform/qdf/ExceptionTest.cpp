/*
 * Checks how messages travel in exceptions and warnings. A message is made from an id with typed
 * arguments; it is either thrown, with or without a location, or passed to the installed warning
 * handler. The tests then read back the id, arguments, location and printed text. Lines and
 * columns are stored from 0 but shown from 1.
 */
#include <gtest/gtest.h>

#include <qdf/AsciiString.hpp>
#include <qdf/FileLineMessage.hpp>
#include <qdf/LocationException.hpp>
#include <qdf/Text.hpp>
#include <sstream>
#include <type_traits>

namespace {

// Takes two text arguments. When it is raised as a file-line warning, the first is filled with the
// place and the caller gives only the second.
struct Sample : catalog_core::MsgID<"quadrel:test", "Sample", std::u16string, std::u16string> {
  using MsgID::MsgID;
};

TEST(Exceptions, FormOneHierarchy) {
  static_assert(std::is_base_of_v<std::exception, qdf::Exception>);
  static_assert(std::is_base_of_v<qdf::Exception, qdf::MessageException>);
  static_assert(std::is_base_of_v<qdf::MessageException, qdf::LocationException>);
  static_assert(std::is_base_of_v<qdf::Exception, qdf::BadGet>);
  // BadGet carries no message, so a handler for MessageException does not catch it.
  static_assert(!std::is_base_of_v<qdf::MessageException, qdf::BadGet>);
  static_assert(std::is_base_of_v<qdf::Exception, qdf::LineColumn::ValueTooLarge>);
}

TEST(Exceptions, LocationExceptionKeepsWhatItWasGiven) {
  qdf::Location const where(qdf::FileName(u"m.vlx"), qdf::LineColumn(2, 4));
  qdf::Message const message(Sample(u"3:5", u"if"));
  try {
    throw qdf::LocationException(message, where, true);
  } catch (qdf::MessageException const& e) {
    // Caught through its base by reference, so the full object is still there. The cast throws if
    // it is of another type.
    auto const& located = dynamic_cast<qdf::LocationException const&>(e);
    EXPECT_EQ(located.location(), where);
    EXPECT_TRUE(located.showColumn());
    EXPECT_EQ(located.fullMessage(), message);
    EXPECT_EQ(e.message().id(), "quadrel:test:Sample");
    EXPECT_STREQ(e.what(), "m.vlx:3:5: quadrel:test:Sample(3:5, if)");
  }
}

TEST(Exceptions, FramesCanBeReplaced) {
  qdf::MessageException e(qdf::Message(Sample(u"a", u"b")));
  EXPECT_TRUE(e.stack().empty());
  e.stack({qdf::StackFrame(qdf::FileName(u"f"), u"", 7)});
  ASSERT_EQ(e.stack().size(), 1u);
  EXPECT_EQ(e.stack()[0].line(), 7u);
}

TEST(Exceptions, MessageIdChecksItsArgumentCount) {
  // Declares two arguments but gives one; the mismatch is refused when the id is made.
  EXPECT_THROW(catalog_core::BaseMsgID("c", "n", 2, {1L}), std::invalid_argument);
  catalog_core::BaseMsgID const id("c", "n", 1, {1L});
  EXPECT_EQ(id.id(), "c:n");
}

TEST(Warnings, GoToTheInstalledHandlerThenBack) {
  std::vector<qdf::Message> seen;
  {
    // The handler writes to seen by reference and is in place only until the end of this block.
    qdf::Warning::ScopedHandler capture([&seen](qdf::Message const& m) { seen.push_back(m); });
    qdf::file_line_warning<Sample>(qdf::Location(qdf::FileName(u"m.vlx"), qdf::LineColumn(0, 3)), u"name");
  }
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].id(), "quadrel:test:Sample");
  EXPECT_EQ(seen[0].arguments()[0], catalog_core::MsgArgument(std::u16string(u"m.vlx:1")));
  EXPECT_EQ(seen[0].arguments()[1], catalog_core::MsgArgument(std::u16string(u"name")));
  // The result tests false because the scoped handler is gone once its block has ended.
  EXPECT_FALSE(qdf::Warning::get().setHandler({}));
}

TEST(Text, AsciiFormEscapesAllButPrintableAscii) {
  std::ostringstream out;
  // Works on one UTF-16 unit at a time. 0x7f is escaped although it fits in seven bits, because it
  // is not printable.
  for (char16_t c : std::u16string(u"a \n\u00e9~\x7f")) qdf::to_ascii(out, c);
  EXPECT_EQ(out.str(), "a \\u000a\\u00e9~\\u007f");
  EXPECT_THROW(qdf::AsciiString("caf\xc3\xa9"), qdf::NotAscii);
  EXPECT_EQ(qdf::AsciiString("ok").size(), 2u);
}

}  // namespace
