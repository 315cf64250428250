/*
 * Checks two promises of the tagged unions ThroughLeaf, ConnectionArg and ConnectionFirstArg:
 * stripping annotations does not disturb a record shared with another holder, and an index that
 * names no alternative is refused with an exception. Two templates carry the checks and each test
 * runs them once per union type. NodeAccess reads the cached hash words and record identities, and
 * TaggedUnionTestHook forces the index.
 */
#include <gtest/gtest.h>

#include <veltrix/compiler/core/parser/ast/ConnectionArg.hpp>
#include <veltrix/compiler/core/parser/ast/ConnectionFirstArg.hpp>
#include <veltrix/compiler/core/parser/ast/ThroughLeaf.hpp>
#include <veltrix/compiler/core/parser/ast/ToStringContext.hpp>

#include "BlockHelpers.hpp"
#include "DigestHelpers.hpp"

namespace ast_test {
namespace {

using detail::NodeAccess;
using detail::TaggedUnionTestHook;

// a(1).p: a path with a subscript for stripping to walk into.
Variable subscripted_member() {
  ParenSubs const subs({Subscript(number("1", span(0, 2, 1)))}, span(0, 1, 3));
  return Variable(ident("p"), IdSubsPath{IdParenSubs(ident("a"), subs)}, boost::none, span(0, 0, 6));
}

// A union holding a variable that another holder shares: stripping the
// union must leave that holder's record and cached hash alone.
template <class Union, class Wrap, class Unwrap>
void expect_strip_copies_first(Wrap wrap, Unwrap unwrap) {
  Variable const shared = subscripted_member();
  // Hashing before the strip fills the cached word. Otherwise the later check for 0 in the
  // stripped copy would hold without anything having been cleared.
  std::uint64_t const h = hash_value(shared);
  Union u = wrap(shared);
  ASSERT_TRUE(NodeAccess::sameRecord(unwrap(u), shared));
  strip_annotation_inplace(u);
  EXPECT_FALSE(NodeAccess::sameRecord(unwrap(u), shared));
  // The outside holder still has its hash, while the union's own copy is back at 0, which stands
  // for a hash not taken yet.
  EXPECT_EQ(NodeAccess::hashWord(shared).load(), h);
  EXPECT_EQ(NodeAccess::hashWord(unwrap(u)).load(), 0u);
  EXPECT_TRUE(equal_ignore_annotation(u, wrap(shared)));
}

TEST(BlockUnions, StrippingASharedReferenceCopiesItFirst) {
  auto const direct = [](auto const& u) -> Variable const& { return u.template get<Variable>(); };
  expect_strip_copies_first<ThroughLeaf>([](Variable const& v) { return ThroughLeaf(v); }, direct);
  expect_strip_copies_first<ConnectionArg>([](Variable const& v) { return ConnectionArg(v); }, direct);
  // Here the variable sits two levels down, in an Expr inside the union, so the strip has to reach
  // through the Expr as well.
  expect_strip_copies_first<ConnectionFirstArg>(
      [](Variable const& v) { return ConnectionFirstArg(Expr(v)); },
      [](ConnectionFirstArg const& u) -> Variable const& { return u.get<Expr>().get<Variable>(); });
}

TEST(BlockUnions, StrippingAStarClearsItsHashAndKeepsItsRange) {
  ConnectionArg arg = star(span(3, 2, 1));
  // Called for its side effect: it stores the star's hash in the star's own word, which the strip
  // must then clear.
  hash_value(arg);
  ASSERT_EQ(NodeAccess::hashWord(arg.get<ImplicitReference>()).load(), 0xe6546b64u);
  strip_annotation_inplace(arg);
  EXPECT_EQ(NodeAccess::hashWord(arg.get<ImplicitReference>()).load(), 0u);
  EXPECT_EQ(arg.get<ImplicitReference>().range(), span(3, 2, 1));
  // Hashing again after the strip gives the same number that a star gives inside a ThroughLeaf, so
  // the kept range has no part in it.
  EXPECT_EQ(hash_value(arg), 0xcb34c5ae03d8f098ULL);
}

// Copies refuse the index with "bad visit"; a move carries it over without
// throwing, and every other operation refuses it with "invalid visit".
template <class Union>
void expect_impossible_index_refused(Union u, std::uint64_t impossible, std::uint64_t held) {
  TaggedUnionTestHook::setIndex(u, impossible);
  expect_logic_error([&] { Union copy(u); }, "bad visit");
  expect_logic_error(
      [&] {
        Union target;
        target = u;
      },
      "bad visit");
  {
    // The target takes the index alone; the source keeps its value.
    Union const moved(std::move(u));
    EXPECT_EQ(moved.id(), impossible);
    expect_logic_error([&] { hash_value(moved); }, "invalid visit");
  }
  Union other;
  TaggedUnionTestHook::setIndex(other, impossible);
  // The sink can be called, so the exception comes from the union's index and not from an empty
  // sink.
  qdf::DigestSink sink = [](char const*, unsigned long) {};
  expect_logic_error([&] { static_cast<void>(u == other); }, "invalid visit");
  expect_logic_error([&] { compare(u, other); }, "invalid visit");
  expect_logic_error([&] { equal_ignore_annotation(u, other); }, "invalid visit");
  expect_logic_error([&] { hash_value(u); }, "invalid visit");
  expect_logic_error([&] { incorporate_data(sink, u); }, "invalid visit");
  expect_logic_error([&] { strip_annotation_inplace(u); }, "invalid visit");
  // ThroughLeaf is left out at compile time, so the to_string call is not instantiated for it.
  if constexpr (!std::is_same_v<Union, ThroughLeaf>) {
    expect_logic_error([&] { to_string(u, ToStringContext()); }, "invalid visit");
  }
  // Each index must name the alternative really stored before the destructors run: 0 for the
  // default-made union, `held` for the argument.
  TaggedUnionTestHook::setIndex(other, 0);
  TaggedUnionTestHook::setIndex(u, held);
}

TEST(BlockUnions, AnImpossibleIndexIsRefused) {
  // The impossible index is one past the last alternative: ThroughLeaf has indices 0 to 2, so 3 is
  // refused, and its variable is at index 1.
  expect_impossible_index_refused(ThroughLeaf(member("a", "p")), 3, 1);
  expect_impossible_index_refused(ConnectionArg(objectRef("o")), 4, 3);
  expect_impossible_index_refused(ConnectionFirstArg(Expr(member("a", "p"))), 2, 0);

  // The range, location and line functions belong to one union type each, so they are tried here
  // and not in the template.
  ConnectionArg arg = member("a", "p");
  TaggedUnionTestHook::setIndex(arg, 9);
  expect_logic_error([&] { connection_arg_range(arg); }, "invalid visit");
  expect_logic_error([&] { connection_arg_location(arg); }, "invalid visit");
  TaggedUnionTestHook::setIndex(arg, 1);
  ConnectionFirstArg first = star();
  TaggedUnionTestHook::setIndex(first, 9);
  expect_logic_error([&] { connectionFirstArg_range(first); }, "invalid visit");
  expect_logic_error([&] { connectionFirstArg_line(first); }, "invalid visit");
  TaggedUnionTestHook::setIndex(first, 1);
}

}  // namespace
}  // namespace ast_test
