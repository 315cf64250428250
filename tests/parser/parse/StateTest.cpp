/*
 * Checks how the scanner's state and tokens are named, printed and compared. Names come from
 * static lookups that throw on a value outside their enumeration, and dump throws on the same kind
 * of value. Each dump writes into a caller's buffer of dump_capacity units and returns the
 * position of the closing nul, which the shared helper uses to find the end of the text. Equality
 * is tested by changing one field at a time against a default state.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <veltrix/compiler/core/parser/parse/LexToken.hpp>
#include <veltrix/compiler/core/parser/parse/State.hpp>

#include "parser/parse/ScanHelpers.hpp"

namespace veltrix::compiler::core {
namespace {

using test_support::dump;
using test_support::text;

TEST(StateNames, AreTheEnumeratorNames) {
  EXPECT_EQ(text(State::lStateName(State::BEGIN_STMT)), u"BEGIN_STMT");
  EXPECT_EQ(text(State::lStateName(State::SAW_INDXNM)), u"SAW_INDXNM");
  EXPECT_EQ(text(State::lStateName(State::NORES)), u"NORES");
  EXPECT_EQ(text(State::cStateName(State::AT_BEGINNING)), u"AT_BEGINNING");
  EXPECT_EQ(text(State::cStateName(State::IN_METHOD)), u"IN_METHOD");
  EXPECT_EQ(text(State::listStateName(State::NO_LS)), u"NO_LS");
  EXPECT_EQ(text(State::listStateName(State::V_LS)), u"V_LS");
}

TEST(StateNames, AValueOutsideTheEnumeratorsIsRefused) {
  EXPECT_THROW(State::lStateName(static_cast<State::LState>(8)), std::logic_error);
  EXPECT_THROW(State::cStateName(static_cast<State::CState>(4)), std::logic_error);
  EXPECT_THROW(State::listStateName(static_cast<State::ListState>(255)), std::logic_error);
  char16_t out[State::dump_capacity];
  // Each state spoils one field and leaves the others at their defaults, so the throw can only
  // come from that field.
  for (State state : {State{.cState = static_cast<State::CState>(200)}, State{.lState = static_cast<State::LState>(8)},
                      State{.listState = static_cast<State::ListState>(3)}})
    EXPECT_THROW(state.dump(out), std::logic_error);
}

TEST(StateDump, ShowsOnlyWhatIsSet) {
  State initial;
  EXPECT_EQ(dump(initial), "BEGIN_STMT AT_BEGINNING begin");

  // The fields left at their defaults, inFun and comDepth among them, leave no label in the text.
  // The word begin appears although flags is not touched here, so it belongs to the default flags.
  State state;
  state.lState = State::SAW_OPER;
  state.cState = State::IN_FILE;
  state.parenDepth = 1;
  state.stk = 1;
  state.indent = 2;
  EXPECT_EQ(dump(state), "SAW_OPER IN_FILE begin (=1  Stk=0x1  Indent=2 ");
}

TEST(StateDump, EveryFieldInItsPlace) {
  State state;
  state.lState = State::SAW_AT;
  state.cState = State::IN_METHOD;
  state.flags = State::all_flags;
  state.listState = State::F_LS;
  state.inFun = 12;  // written in decimal after its "0x"
  state.parenDepth = 2;
  state.stk = 0xAB;
  state.comDepth = 1;
  state.indent = 4;
  EXPECT_EQ(dump(state), "SAW_AT IN_METHOD @ ... list begin ENDsF_LS InFun=0x12  (=2  Stk=0xAB  Com=1  Indent=4 ");
}

TEST(StateDump, FitsItsCapacityAndReturnsTheNul) {
  State state;
  state.lState = State::SAW_INDXNM;
  state.cState = State::AT_BEGINNING;
  state.flags = 0xFF;
  state.listState = State::V_LS;
  // 255 takes three decimal digits in each of these fields, and stk below takes eight hex digits,
  // which stretches the text towards the capacity.
  state.inFun = state.parenDepth = state.comDepth = state.indent = 255;
  state.stk = 0xFFFFFFFF;
  char16_t buffer[State::dump_capacity];
  char16_t* const end = state.dump(buffer);
  EXPECT_EQ(*end, 0);
  // A string built from the pointer alone stops at the first nul, so equal lengths prove that no
  // nul stands before end. The strict comparison below leaves room for the nul itself.
  EXPECT_EQ(std::u16string(buffer).size(), static_cast<std::size_t>(end - buffer));
  EXPECT_LT(static_cast<std::size_t>(end - buffer), State::dump_capacity);
  EXPECT_NE(dump(state).find("Stk=0xFFFFFFFF "), std::string::npos);
}

TEST(StateEquality, AllFieldsAndOnlyTheMeaningfulFlags) {
  State const base;
  EXPECT_TRUE(base == State{});
  // Applies one change to a fresh default state, so nothing carries over from one expectation to
  // the next.
  auto differs = [&](auto change) {
    State other;
    change(other);
    return !(other == base);
  };
  EXPECT_TRUE(differs([](State& s) { s.cState = State::IN_FILE; }));
  EXPECT_TRUE(differs([](State& s) { s.lState = State::NORES; }));
  EXPECT_TRUE(differs([](State& s) { s.indent = 1; }));
  EXPECT_TRUE(differs([](State& s) { s.inFun = 1; }));
  EXPECT_TRUE(differs([](State& s) { s.parenDepth = 1; }));
  EXPECT_TRUE(differs([](State& s) { s.comDepth = 1; }));
  EXPECT_TRUE(differs([](State& s) { s.listState = State::F_LS; }));
  EXPECT_TRUE(differs([](State& s) { s.stk = 1; }));
  for (std::uint8_t const flag : {1, 2, 4, 8, 16}) {
    // Flipping the bit changes it whatever its default is; setting it would change nothing for a
    // flag that is on from the start.
    EXPECT_TRUE(differs([&](State& s) { s.flags ^= flag; })) << int(flag);
  }
  // Bits 5 to 7 mean nothing.
  EXPECT_FALSE(differs([](State& s) { s.flags |= 0xE0; }));
}

TEST(LexTokenDump, NameAndLength) {
  char16_t buffer[LexToken::dump_capacity];
  char16_t* const end = LexToken{3, ID}.dump(buffer);
  EXPECT_EQ(std::u16string(buffer), u"ID (3 ) ");
  EXPECT_EQ(*end, 0);
  EXPECT_EQ(end - buffer, 8);
  // The two pointers bound the text as a range, so the nul at the returned position stays out of
  // the string.
  EXPECT_EQ(std::u16string(buffer, LexToken::INVALID_TOKEN.dump(buffer)), u"EMPTY (0 ) ");
  // All bits set is the largest size_t, twenty decimal digits when the type has 64 bits.
  LexToken{~std::size_t{0}, UNTERM_STRING_LITERAL}.dump(buffer);
  EXPECT_EQ(std::u16string(buffer), u"UNTERM_STRING_LITERAL (18446744073709551615 ) ");

  std::ostringstream out;
  // Streaming ends each token with a newline, which the plain dump does not write.
  out << LexToken{0, IEOL} << LexToken{2, EOL};
  EXPECT_EQ(out.str(), "IEOL (0 ) \nEOL (2 ) \n");
}

}  // namespace
}  // namespace veltrix::compiler::core
