/*
 * Checks which texts become a MessageId, how ids compare and hash, and that Positive refuses zero.
 * MessageId::make reports a refusal through a result that tests false, whereas
 * MessageIdCheck::make throws.
 */
#include <gtest/gtest.h>

#include <qdf/MessageId.hpp>
#include <qdf/Positive.hpp>
#include <stdexcept>

namespace {

using qdf::MessageId;
using qdf::detail::MessageIdCheck;

TEST(MessageId, MakeAcceptsColonSeparatedIdentifiersOnly) {
  for (char const* good : {"a:b", "mylib:badInput", "quadrel:veltrix:compiler:core:ast:NoColonEquals", "A1:b_2"}) {
    auto const id = MessageId::make(std::string_view(good));
    ASSERT_TRUE(id) << good;
    EXPECT_EQ(id->view(), good);
  }
  // At least two identifiers are needed, none may be empty, and each starts with a letter, so a:1b
  // and _a:b are both refused.
  for (char const* bad : {"a", "a:", ":a", "a::b", "a:1b", "a b:c", "a:b:", "_a:b", "a-b:c", "a:b c"})
    EXPECT_FALSE(MessageId::make(std::string_view(bad))) << bad;
  EXPECT_FALSE(MessageId::make(std::u16string_view(u"a:b\u00e9")));
  EXPECT_TRUE(MessageId::make(std::u16string_view(u"x:y")) == MessageId::make(std::string_view("x:y")));
}

// Empty text has no colon and still succeeds: it gives the same id as the default constructor,
// through either make.
TEST(MessageId, TheEmptyTextGivesTheEmptyId) {
  auto const made = MessageId::make(std::string_view(""));
  ASSERT_TRUE(made);
  EXPECT_TRUE(made->empty());
  EXPECT_EQ(*made, MessageId());
  EXPECT_EQ(MessageIdCheck::make(std::u16string_view(u"")), MessageId());
  EXPECT_THROW(MessageIdCheck::make(std::u16string_view(u"nocolon")), qdf::InvalidMessageId);
}

TEST(MessageId, OrdersByTextAPrefixFirst) {
  EXPECT_LT(*MessageId::make(std::string_view("a:b")), *MessageId::make(std::string_view("a:bc")));
  // Order goes by character code, so A (0x41) comes before a (0x61).
  EXPECT_LT(*MessageId::make(std::string_view("A:b")), *MessageId::make(std::string_view("a:b")));
  EXPECT_EQ(MessageId::make(std::string_view("a:b"))->hash(), qdf::TableString("a:b").hash());
}

TEST(Positive, HoldsOnlyNumbersAboveZero) {
  EXPECT_EQ(qdf::Positive<unsigned long>(3).value(), 3u);
  EXPECT_THROW(qdf::Positive<unsigned long>(0), std::invalid_argument);
  EXPECT_LT(qdf::Positive<unsigned long>(1), qdf::Positive<unsigned long>(2));
}

}  // namespace
