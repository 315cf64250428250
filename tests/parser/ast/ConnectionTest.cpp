#include <gtest/gtest.h>

#include <functional>
#include <qdf/Hash.hpp>
#include <veltrix/compiler/core/parser/ast/ConnectionBlock.hpp>

#include "BlockHelpers.hpp"
#include "DigestHelpers.hpp"

namespace ast_test {
namespace {

using detail::NodeAccess;

TEST(ConnectionArg, StarsAreEqualWhateverTheirRanges) {
  ConnectionArg const here = star(span(1, 0, 1));
  ConnectionArg const there = star(span(8, 5, 1));
  EXPECT_TRUE(here == there);
  EXPECT_TRUE(equal_ignore_annotation(here, there));
  EXPECT_EQ(compare(here, there), 0);
  EXPECT_EQ(hash_value(here), hash_value(there));
  EXPECT_EQ(hash_value(ConnectionArg()), 0xcb34c5ae03d8f098ULL);
  EXPECT_EQ(hash_value(ConnectionFirstArg(star())), 0xc6bf1a65fce686ecULL);
  EXPECT_EQ(ConnectionFirstArg().id(), 0u);
  EXPECT_TRUE(ConnectionFirstArg() == ConnectionFirstArg(Expr()));
}

TEST(ConnectionArg, AlternativesOrderByIndex) {
  // Contents that would order the other way.
  ConnectionArg const args[] = {star(), member("z", "z"), valueRef("b"), objectRef("a")};
  for (std::size_t i = 0; i < 4; ++i)
    for (std::size_t j = 0; j < 4; ++j) {
      int const expected = i < j ? 1 : i > j ? 2 : 0;
      EXPECT_EQ(compare(args[i], args[j]), expected) << i << ' ' << j;
      EXPECT_EQ(args[i] == args[j], i == j) << i << ' ' << j;
    }
  // Object references compare by their paths.
  EXPECT_EQ(compare(ConnectionArg(objectRef("a")), ConnectionArg(objectRef("b"))), 1);
  EXPECT_EQ(compare(ConnectionArg(objectRef("b")), ConnectionArg(objectRef("a"))), 2);
  EXPECT_EQ(compare(ConnectionArg(objectRef("b")), ConnectionArg(objectRef("b"))), 0);
}

TEST(ConnectionFirstArg, TheStarComesAfterEveryExpression) {
  Expr const expressions[] = {Time(), member("a", "p"), objectRef("o"), number("1")};
  for (Expr const& e : expressions) {
    EXPECT_EQ(compare(ConnectionFirstArg(star()), ConnectionFirstArg(Expr(e))), 2);
    EXPECT_EQ(compare(ConnectionFirstArg(Expr(e)), ConnectionFirstArg(star())), 1);
    EXPECT_FALSE(ConnectionFirstArg(Expr(e)) == ConnectionFirstArg(star()));
  }
  EXPECT_EQ(compare(ConnectionFirstArg(Expr(number("1"))), ConnectionFirstArg(Expr(number("2")))), 1);
}

TEST(ConnectionArg, DigestsWriteTheIndexFirst) {
  EXPECT_EQ(digest_of(ConnectionArg(star(span(1, 1, 1)))), Calls{word(0)});
  EXPECT_EQ(digest_of(ConnectionFirstArg(star(span(1, 1, 1)))), Calls{word(1)});
  EXPECT_EQ(word(1), bytes({0, 0, 0, 0, 0, 0, 0, 1}));
  ObjectRef const o = objectRef("o");
  Calls expected{word(3)};
  for (std::string const& call : digest_of(o)) expected.push_back(call);
  EXPECT_EQ(digest_of(ConnectionArg(o)), expected);
  Expr const e = member("a", "p");
  expected = {word(0)};
  for (std::string const& call : digest_of(e)) expected.push_back(call);
  EXPECT_EQ(digest_of(ConnectionFirstArg(Expr(e))), expected);

  qdf::DigestSink empty;
  EXPECT_THROW(incorporate_data(empty, ConnectionArg()), std::bad_function_call);
  EXPECT_THROW(incorporate_data(empty, ConnectionFirstArg(star())), std::bad_function_call);
}

TEST(ConnectionArg, Positions) {
  EXPECT_EQ(connection_arg_range(ConnectionArg(star(span(2, 3, 1)))), span(2, 3, 1));
  EXPECT_EQ(connection_arg_range(ConnectionArg(member("a", "p", span(4, 1, 3)))), span(4, 1, 3));
  EXPECT_EQ(connection_arg_location(ConnectionArg(member("a", "p", span(4, 1, 3)))), at(4, 1));
  EXPECT_EQ(connectionFirstArg_range(ConnectionFirstArg(star(span(2, 3, 1)))), span(2, 3, 1));
  ConnectionFirstArg const first(Expr(member("a", "p", span(6, 2, 3))));
  EXPECT_EQ(connectionFirstArg_range(first), span(6, 2, 3));
  EXPECT_EQ(connectionFirstArg_location(first), at(6, 2));
  EXPECT_EQ(connectionFirstArg_line(first), 6u);
}

TEST(Connection, Accessors) {
  std::vector<ConnectionArg> const others{member("b", "p"), star()};
  Connection const c(Expr(member("a", "p")), others, at(3, 2));
  EXPECT_EQ(c.location(), at(3, 2));
  EXPECT_TRUE(c.firstArg() == ConnectionFirstArg(Expr(member("a", "p"))));
  EXPECT_EQ(c.remainingArguments(), others);
  EXPECT_EQ(c.numOfArguments(), 3u);
  EXPECT_TRUE(c.argument(1) == others[0]);
  EXPECT_TRUE(c.argument(2) == others[1]);
  // Built from the expression or from the union alike.
  EXPECT_TRUE(c == Connection(ConnectionFirstArg(Expr(member("a", "p"))), others, at(3, 2)));
  EXPECT_EQ(Connection(star(), {}, qdf::Location()).numOfArguments(), 1u);
}

TEST(Connection, EqualityAndHashLeaveTheLocationOut) {
  Connection const here(Expr(member("a", "p")), {member("b", "p"), star(span(1, 9, 1))}, at(1, 0));
  Connection const there(Expr(member("a", "p")), {member("b", "p"), star(span(4, 4, 1))}, at(4, 0));
  EXPECT_TRUE(here == there);
  EXPECT_EQ(hash_value(here), hash_value(there));
  ConnectionFirstArg const first(Expr(member("a", "p")));
  std::uint64_t const arguments =
      qdf::hash_fold(0, qdf::hash_fold(hash_value(member("b", "p")), 1), qdf::hash_fold(0xe6546b64, 0));
  EXPECT_EQ(hash_value(here), qdf::hash_fold(0, hash_value(first), arguments, 0));

  EXPECT_FALSE(here == Connection(Expr(member("a", "q")), {member("b", "p"), star()}, at(1, 0)));
  EXPECT_FALSE(here == Connection(Expr(member("a", "p")), {member("b", "p")}, at(1, 0)));
  EXPECT_FALSE(here == Connection(Expr(member("a", "p")), {star(), member("b", "p")}, at(1, 0)));
}

TEST(ConnectionBlock, Accessors) {
  Connection const first(Expr(member("a", "p")), {member("b", "p")}, qdf::Location());
  Connection const second(star(), {member("c", "p")}, qdf::Location());
  ConnectionBlock const block({first, second}, at(2, 0));
  EXPECT_EQ(block.location(), at(2, 0));
  EXPECT_EQ(block.numOfConnections(), 2u);
  EXPECT_FALSE(block.isEmpty());
  EXPECT_TRUE(NodeAccess::sameRecord(block.connection(1), second));
  EXPECT_EQ(block.connections().size(), 2u);
  EXPECT_TRUE(ConnectionBlock({}, at(2, 0)).isEmpty());
}

TEST(ConnectionBlock, EqualityAndHashLeaveTheLocationOut) {
  ConnectionBlock const empty({}, at(3, 0));
  EXPECT_EQ(hash_value(empty), 0xcb34c5ae03d8f098ULL);
  Connection const c(Expr(member("a", "p")), {member("b", "p")}, at(1, 0));
  Connection const d(Expr(member("a", "p")), {member("b", "p")}, at(5, 0));
  ConnectionBlock const here({c}, at(1, 0));
  ConnectionBlock const there({d}, at(9, 0));
  EXPECT_TRUE(here == there);
  EXPECT_EQ(hash_value(here), hash_value(there));
  EXPECT_EQ(hash_value(here), qdf::hash_fold(0, qdf::hash_fold(0, hash_value(c)), 0));
  EXPECT_FALSE(here == empty);
  EXPECT_FALSE(here == ConnectionBlock({c, d}, at(1, 0)));
}

}  // namespace
}  // namespace ast_test
