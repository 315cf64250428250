/*
 * Checks the assert statement's syntax node: how its action converts to a value and back, what the
 * node and its message parts hold, and what swaps, copies and moves carry along. The small
 * builders at the top make the values, a constant paired with a unit expression. The later tests
 * use NodeAccess to see whether two nodes share a record and to read and write hash words. They
 * store made-up numbers in those words, so that a word can be followed from one object to another.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>
#include <veltrix/compiler/core/parser/ast/AstDiagnostics.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>

#include "AstHelpers.hpp"

namespace {

using namespace ast_test;
using detail::NodeAccess;
using A = EqnAssertion;

// The empty factors make the value unitless; the metre case below needs a factor and so builds its
// value directly.
vald2::core::Value unitless(kerv::core::Constant data) {
  return vald2::core::Value(vald2::core::ValueData(std::move(data)),
                            quant2::core::Expr(quant2::core::ContextGetter(), quant2::core::Factors()));
}

// Writes the first element and no other, so `size` must have room for at least one. The empty case
// below uses a default-made Array for that reason.
template <class T>
kerv::core::Array<T> array(kerv::core::ArraySize size, T first) {
  kerv::core::Array<T> a(std::move(size));
  a.x()[0] = first;
  return a;
}

qdf::MessageId message_id(char const* text) { return *qdf::MessageId::make(std::string_view(text)); }

TEST(EqnAssertion, ToValueMakesAUnitlessScalarInt32AndToActionTypeReadsItBack) {
  for (A::ActionType const action : {A::Default, A::Warn, A::Error}) {
    vald2::core::Value const value = A::toValue(action);
    // std::get throws when the value holds another element type, so this line also checks that the
    // elements are int.
    auto const& numbers = std::get<kerv::core::Array<int>>(value.data().data());
    EXPECT_EQ(numbers.size(), kerv::core::ArraySize({1, 1}));
    EXPECT_EQ(numbers.x()[0], static_cast<int>(action));
    EXPECT_TRUE(value.unit().info().factors().empty());
    EXPECT_EQ(A::toActionType(value, at(0, 0)), action);
  }
  // The round trip above could pass under another numbering, so the numbers themselves are fixed
  // here.
  EXPECT_EQ(static_cast<int>(A::Warn), 1);
  EXPECT_EQ(static_cast<int>(A::Error), 2);
  // Any element type converts: a double 2 is the action 2.
  EXPECT_EQ(A::toActionType(unitless(array<double>({1, 1}, 2.0)), at(0, 0)), A::Error);
}

TEST(EqnAssertion, ToActionTypeRefusesOtherValuesAtTheGivenLocation) {
  quant2::core::Expr const metre(quant2::core::ContextGetter(),
                                 quant2::core::Factors({{qdf::TableString("m", 1), quant2::core::Exponent(1)}}));
  struct Case {
    char const* what;
    vald2::core::Value value;
    char const* id;
  };
  // The number is checked apart from the type: 3 and -1 have the right shape and no unit, and fail
  // by value. The other three fail by type. Two of them carry the number 1, which is Warn in a
  // unitless scalar, so the 1-by-2 shape or the metre alone is the reason for the refusal.
  Case const cases[] = {
      {"3", unitless(array<int>({1, 1}, 3)), "InvalidValueForAssertAction"},
      {"-1", unitless(array<int>({1, 1}, -1)), "InvalidValueForAssertAction"},
      {"1-by-2", unitless(array<int>({1, 2}, 1)), "InvalidTypeForAssertAction"},
      {"empty", unitless(kerv::core::Array<int>()), "InvalidTypeForAssertAction"},
      {"1 m", vald2::core::Value(vald2::core::ValueData(array<int>({1, 1}, 1)), metre), "InvalidTypeForAssertAction"},
  };
  for (auto const& c : cases) {
    // A try block and not EXPECT_THROW, because the id, location and arguments of the exception
    // are read as well.
    try {
      A::toActionType(c.value, at(6, 3));
      ADD_FAILURE() << c.what << ": no exception";
    } catch (qdf::LocationException const& e) {
      EXPECT_EQ(e.message().id(), std::string("quadrel:veltrix:compiler:core:ast:") + c.id) << c.what;
      EXPECT_EQ(e.location(), at(6, 3)) << c.what;
      // Ends the test when the count is wrong, so that the next line does not index a missing
      // argument.
      ASSERT_EQ(e.message().arguments().size(), 1u) << c.what;
      EXPECT_EQ(std::get<std::u16string>(e.message().arguments()[0]), u"m.vlx:7") << c.what;
    }
  }
}

TEST(EqnAssertion, HoldsItsFieldsAndMessageParts) {
  qdf::NbIdPath const path(std::vector<qdf::NbId>{qdf::NbId("a"), qdf::NbId("b")});
  ValueRef const ref = valueRef("r");
  A::MessageObject const object(message_id("m:id"),
                                {u"plain", A::MemberText(path, span(1, 0, 3)), A::RefText(ref, span(1, 5, 1))});
  A const a(variable("p"), object, Expr(number("1")), span(1, 0, 20));
  EXPECT_EQ(a.predicate().get<Variable>().id().id(), qdf::NbId("p"));
  EXPECT_EQ(a.range(), span(1, 0, 20));
  ASSERT_TRUE(a.action());
  EXPECT_EQ(a.action()->get<NumberLiteral>().value().view(), "1");
  // Alternative 1 is MessageObject; the tests here also show NoMessage at 0 and
  // PreformattedMessage at 2.
  ASSERT_EQ(a.message().which(), 1);
  auto const& held = boost::get<A::MessageObject>(a.message());
  EXPECT_EQ(held.messageId().view(), "m:id");
  ASSERT_EQ(held.arguments().size(), 3u);
  EXPECT_EQ(boost::get<std::u16string>(held.arguments()[0]), u"plain");
  auto const& member = boost::get<A::MemberText>(held.arguments()[1]);
  // Identity and not mere equality: the part must share the path it was given, just as the RefText
  // must share the record of `ref`.
  EXPECT_TRUE(member.path().sameObject(path));
  EXPECT_EQ(member.range(), span(1, 0, 3));
  auto const& text = boost::get<A::RefText>(held.arguments()[2]);
  EXPECT_TRUE(NodeAccess::sameRecord(text.ref(), ref));
  EXPECT_EQ(text.range(), span(1, 5, 1));

  A::PreformattedMessage const ready(qdf::MessageId(), std::u16string(u"ready"));
  EXPECT_TRUE(ready.messageId().empty());
  EXPECT_EQ(ready.text(), u"ready");
  A const plain(variable("q"), A::NoMessage(), boost::none, qdf::Range());
  EXPECT_EQ(plain.message().which(), 0);
  EXPECT_FALSE(plain.action());
}

TEST(EqnAssertion, SwapAndAssignmentExchangeEveryFieldAndTheHashWords) {
  A::PreformattedMessage first(message_id("m:one"), std::u16string(u"one"));
  A::PreformattedMessage second(message_id("m:two"), std::u16string(u"two"));
  // These are no real hashes. 11 marks the message "one" and 22 the message "two", so a swap that
  // left the words behind would show.
  NodeAccess::hashWord(first).store(11, std::memory_order_relaxed);
  NodeAccess::hashWord(second).store(22, std::memory_order_relaxed);
  A a(variable("p"), first, Expr(number("1")), span(0, 0, 1));
  A b(variable("q"), second, boost::none, span(9, 0, 1));
  swap(a, b);
  EXPECT_EQ(a.predicate().get<Variable>().id().id(), qdf::NbId("q"));
  EXPECT_EQ(boost::get<A::PreformattedMessage>(a.message()).text(), u"two");
  EXPECT_EQ(NodeAccess::hashWord(boost::get<A::PreformattedMessage>(a.message())).load(), 22u);
  EXPECT_EQ(NodeAccess::hashWord(boost::get<A::PreformattedMessage>(b.message())).load(), 11u);
  EXPECT_FALSE(a.action());
  EXPECT_TRUE(b.action());
  EXPECT_EQ(a.range(), span(9, 0, 1));
  EXPECT_EQ(b.range(), span(0, 0, 1));

  // Messages of different kinds change places too.
  A c(variable("r"), A::NoMessage(), boost::none, qdf::Range());
  // Before this, `a` holds alternative 2 and `c` alternative 0. Afterwards `c` has "two" and the
  // predicate q, which the assignment below copies back into `a`.
  swap(a, c);
  EXPECT_EQ(a.message().which(), 0);
  EXPECT_EQ(boost::get<A::PreformattedMessage>(c.message()).text(), u"two");
  a = c;
  EXPECT_EQ(a.message().which(), 2);
  EXPECT_EQ(a.predicate().get<Variable>().id().id(), qdf::NbId("q"));
}

TEST(EqnAssertion, MessagePartsCarryTheirHashWordThroughCopiesAndMoves) {
  A::MemberText member(qdf::NbIdPath(qdf::NbId("a")), qdf::Range());
  EXPECT_EQ(NodeAccess::hashWord(member).load(), 0u);
  NodeAccess::hashWord(member).store(5, std::memory_order_relaxed);
  A::MemberText const copy = member;
  EXPECT_EQ(NodeAccess::hashWord(copy).load(), 5u);
  A::MessageObject object(message_id("m:id"), {u"x"});
  NodeAccess::hashWord(object).store(9, std::memory_order_relaxed);
  A::MessageObject target(qdf::MessageId(), {});
  // The target starts with an empty id and no arguments, so the id, the one argument and the word
  // 9 can only have come with the move.
  target = std::move(object);
  EXPECT_EQ(NodeAccess::hashWord(target).load(), 9u);
  EXPECT_EQ(target.messageId().view(), "m:id");
  ASSERT_EQ(target.arguments().size(), 1u);
}

}  // namespace
