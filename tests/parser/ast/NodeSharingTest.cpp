#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <utility>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>

#include "AstHelpers.hpp"

namespace {

using namespace ast_test;
using detail::NodeAccess;

TEST(RecordNode, CopiesShareTheRecordAndReleaseIt) {
  OpExpr const op(OpExprType::UNARY_MINUS, number("1"), qdf::Range());
  {
    Expr const first(op);
    Expr const second(first);
    EXPECT_EQ(NodeAccess::useCount(op), 3u);
    EXPECT_TRUE(NodeAccess::sameRecord(second.get<OpExpr>(), op));
    OpExpr assigned = OpExpr(OpExprType::NOT, number("2"), qdf::Range());
    assigned = op;
    EXPECT_EQ(NodeAccess::useCount(op), 4u);
  }
  EXPECT_EQ(NodeAccess::useCount(op), 1u);
}

TEST(RecordNode, TheLastReleaseFreesEveryRecordOnlyItHeld) {
  Variable const leaf = variable("x");
  {
    Expr const tree = OpExpr(OpExprType::ADD, leaf, OpExpr(OpExprType::UNARY_MINUS, leaf, qdf::Range()), qdf::Range());
    EXPECT_EQ(NodeAccess::useCount(leaf), 3u);
  }
  // The sanitizer build reports any record left behind.
  EXPECT_EQ(NodeAccess::useCount(leaf), 1u);
}

TEST(RecordNode, AMovedFromNodeIsNullAndMayBeAssigned) {
  Ident a(qdf::NbId("a"), qdf::Range());
  Ident const b(std::move(a));
  EXPECT_TRUE(NodeAccess::isNull(a));
  EXPECT_EQ(NodeAccess::useCount(b), 1u);
  Ident c = b;
  c = std::move(a);
  EXPECT_TRUE(NodeAccess::isNull(c));
  a = b;
  EXPECT_EQ(a.id(), qdf::NbId("a"));
  EXPECT_EQ(NodeAccess::useCount(b), 2u);
}

TEST(RecordNode, WritingASharedRecordFirstGivesTheWriterItsOwnCopy) {
  Ident writer(qdf::NbId("x"), span(0, 0, 1));
  Ident const other = writer;
  NodeAccess::hashWord(writer).store(42, std::memory_order_relaxed);
  std::get<0>(NodeAccess::exclusiveFields(writer)) = qdf::NbId("y");
  EXPECT_FALSE(NodeAccess::sameRecord(writer, other));
  EXPECT_EQ(writer.id(), qdf::NbId("y"));
  EXPECT_EQ(other.id(), qdf::NbId("x"));
  // The copy keeps the cached hash and the range; the old record keeps both.
  EXPECT_EQ(NodeAccess::hashWord(writer).load(), 42u);
  EXPECT_EQ(NodeAccess::hashWord(other).load(), 42u);
  EXPECT_EQ(writer.range(), span(0, 0, 1));
  EXPECT_EQ(NodeAccess::useCount(other), 1u);
}

TEST(RecordNode, ASoleHandleWritesInPlace) {
  Ident only(qdf::NbId("x"), qdf::Range());
  auto const* const before = &NodeAccess::fields(only);
  std::get<0>(NodeAccess::exclusiveFields(only)) = qdf::NbId("z");
  EXPECT_EQ(&NodeAccess::fields(only), before);
  EXPECT_EQ(only.id(), qdf::NbId("z"));
}

TEST(ValueNode, CopiesCarryTheFieldsAndTheHashWord) {
  CharacterVectorLiteral literal(u"text", span(1, 2, 6));
  NodeAccess::hashWord(literal).store(7, std::memory_order_relaxed);
  CharacterVectorLiteral const copy = literal;
  Expr const held(copy);
  Expr const again(held);
  EXPECT_EQ(NodeAccess::hashWord(again.get<CharacterVectorLiteral>()).load(), 7u);
  EXPECT_EQ(again.get<CharacterVectorLiteral>().value(), u"text");
  EXPECT_EQ(again.get<CharacterVectorLiteral>().range(), span(1, 2, 6));
  // The hash word is each value's own.
  NodeAccess::hashWord(literal).store(0, std::memory_order_relaxed);
  EXPECT_EQ(NodeAccess::hashWord(copy).load(), 7u);
}

TEST(ValueNode, TransitionsAndModechartEquationsShareWhatTheyHold) {
  TransitionExpr const transition(variable("a"), variable("b"));
  TransitionExpr const copy = transition;
  EXPECT_EQ(&copy.expr(), &transition.expr());
  EXPECT_EQ(&copy.preCondition(), &transition.preCondition());
  IfExpr const ifExpr;
  ModechartEqnExpr const equation(ifExpr);
  EXPECT_TRUE(NodeAccess::sameRecord(equation.expr(), ifExpr));
}

Expr sum_of(int terms) {
  Expr chain = variable("t");
  for (int i = 1; i < terms; ++i) chain = OpExpr(OpExprType::ADD, chain, number("1"), qdf::Range());
  return chain;
}

TEST(RecordNode, ReleasingADeepTreeTakesConstantStack) {
  // Far deeper than the stack could take if each level freed the next.
  Expr chain = sum_of(200000);
  chain = Expr();
  EXPECT_EQ(chain.id(), Expr::index_of<Time>);
}

// A tree that an object of static storage duration holds is released at
// exit, after the objects of thread storage duration of the exiting thread
// are gone, and after other releases on that thread have freed nested
// records (the address sanitizer sees any use of what is gone).
TEST(RecordNodeDeathTest, ATreeOfStaticStorageDurationIsReleasedAtExit) {
  EXPECT_EXIT(
      {
        { Expr const released = sum_of(1000); }
        static Expr const kept = sum_of(1000);
        std::exit(kept.id() == Expr::index_of<OpExpr> ? 0 : 2);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
