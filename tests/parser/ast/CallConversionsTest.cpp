#include <gtest/gtest.h>

#include <veltrix/compiler/core/parser/ast/CallConversions.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>

#include "AstHelpers.hpp"

namespace ast_test {
namespace {

NamedArgument named(char const* name, char const* value, bool colonEquals = false) {
  return NamedArgument(variable(name), number(value), colonEquals);
}

Variable call_of(qdf::NbIdPath const& path, std::vector<Subscript> const& pos, std::vector<NamedArgument> const& nam) {
  return make_variable(path, Arguments(pos, nam, span(0, 1, 4)), span(0, 0, 5));
}

TEST(CallConversions, ArgumentsOfCalls) {
  NativeFunctionCall const bare(path_of({"f"}), qdf::Range());
  NativeFunctionCall const empty(path_of({"f"}), {}, {}, qdf::Range());
  EXPECT_FALSE(bare.arguments());
  ASSERT_TRUE(empty.arguments());
  EXPECT_TRUE(empty.arguments()->posArgs().empty());
  EXPECT_FALSE(bare == empty);
  EXPECT_FALSE(to_variable(bare).tail());

  NativeFunctionCall const call(path_of({"f"}), {number("1")},
                                {{qdf::NbId("b"), number("1")}, {qdf::NbId("a"), number("2")}}, qdf::Range());
  auto const args = call.arguments();
  ASSERT_TRUE(args);
  ASSERT_EQ(args->namedArgs().size(), 2u);
  EXPECT_TRUE(args->namedArgs()[0] == named("a", "2"));
  EXPECT_TRUE(args->namedArgs()[1] == named("b", "1"));
}

TEST(CallConversions, CallArgumentsOrNone) {
  auto const repeated = to_functioncall_args(Arguments({}, {named("x", "1"), named("x", "2")}, qdf::Range()));
  ASSERT_TRUE(repeated);
  ASSERT_EQ(repeated->second.size(), 1u);
  EXPECT_TRUE(repeated->second.at(qdf::NbId("x")) == number("1"));
  EXPECT_FALSE(to_functioncall_args(Arguments({Subscript(Subscript::COLON, qdf::Location())}, {}, qdf::Range())));
  NamedArgument const dotted(make_variable(path_of({"p", "q"}), boost::none, qdf::Range()), number("1"));
  EXPECT_FALSE(to_functioncall_args(Arguments({}, {dotted}, qdf::Range())));
  auto const colonEquals = to_functioncall_args(Arguments({}, {named("x", "1", true)}, qdf::Range()));
  ASSERT_TRUE(colonEquals);
  EXPECT_TRUE(colonEquals->second == repeated->second);
}

TEST(CallConversions, VariablesAndNativeCalls) {
  Variable const inner(
      Ident(qdf::NbId("f"), qdf::Range()),
      IdSubsPath{IdParenSubs(Ident(qdf::NbId("a"), qdf::Range()), ParenSubs({Subscript(number("1"))}, qdf::Range()))},
      Arguments({Subscript(number("2"))}, {}, qdf::Range()), qdf::Range());
  EXPECT_FALSE(to_pathtailpair(inner));
  EXPECT_FALSE(to_nativefunctioncall(inner));

  auto const dotted = to_nativefunctioncall(make_variable(path_of({"a", "b", "f"}), boost::none, span(0, 0, 5)));
  ASSERT_TRUE(dotted);
  EXPECT_TRUE(dotted->noArgs());
  EXPECT_TRUE(dotted->path() == path_of({"a", "b", "f"}));

  EXPECT_FALSE(to_nativefunctioncall(call_of(path_of({"f"}), {Subscript(Subscript::COLON, qdf::Location())}, {})));

  // Back and forth: a call survives; a variable whose names stand in order
  // and use "=" does too.
  Variable const v = call_of(path_of({"m", "f"}), {Subscript(number("1"))}, {named("a", "1"), named("b", "2")});
  auto const c = to_nativefunctioncall(v);
  ASSERT_TRUE(c);
  EXPECT_TRUE(to_variable(*c) == v);
  EXPECT_TRUE(to_nativefunctioncall(to_variable(*c)) == c);
  EXPECT_EQ(to_nativefunctioncall(to_variable(*dotted))->noArgs(), true);
}

}  // namespace
}  // namespace ast_test
