/*
 * Checks the parts of a call's argument list: subscripts, named arguments and the names they
 * carry. Subscripts and names are built first, then placed in NamedArgument and Arguments, and
 * read back through their accessors. Several tests ask whether two handles refer to the same
 * record, which tells sharing apart from mere equal content.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <veltrix/compiler/core/parser/ast/NamedArgumentName.hpp>

#include "AstHelpers.hpp"

namespace {

using namespace ast_test;

TEST(Subscript, AColonHasNoExpression) {
  Subscript const colon(Subscript::COLON, at(1, 4));
  EXPECT_EQ(colon.type(), Subscript::COLON);
  EXPECT_FALSE(colon.expr());
  EXPECT_EQ(colon.location(), at(1, 4));
  Subscript const copy = colon.copy();
  EXPECT_EQ(copy.type(), Subscript::COLON);
  EXPECT_EQ(copy.location(), at(1, 4));
}

TEST(Subscript, AnExpressionSubscriptNeedsItsExpression) {
  // The constructor that takes a type and a location has no expression to store, so it accepts
  // COLON and throws for EXPR. The value 7, outside the named types tested here, throws as well.
  EXPECT_THROW(Subscript(Subscript::EXPR, at(0, 0)), std::logic_error);
  EXPECT_THROW(Subscript(static_cast<Subscript::Type>(7), at(0, 0)), std::logic_error);
}

TEST(Subscript, AnExpressionSubscriptIsLocatedAtItsExpression) {
  Subscript const sub(number("2", span(3, 6, 1)));
  EXPECT_EQ(sub.type(), Subscript::EXPR);
  ASSERT_TRUE(sub.expr());
  EXPECT_EQ(sub.expr()->get<NumberLiteral>().value().view(), "2");
  EXPECT_EQ(sub.location(), at(3, 6));
  // Plain copying shares the expression, while copy() makes a separate one. Both hold the literal
  // 2, so the unequal results below come from identity, not content.
  Subscript const shared = sub;
  EXPECT_EQ(shared.expr(), sub.expr());
  Subscript const own = sub.copy();
  EXPECT_NE(own.expr(), sub.expr());
  EXPECT_EQ(own.location(), at(3, 6));
  // Swapping must move type and expression together; otherwise a colon could end up holding an
  // expression.
  Subscript a = sub;
  Subscript b(Subscript::COLON, at(9, 9));
  swap(a, b);
  EXPECT_EQ(a.type(), Subscript::COLON);
  EXPECT_EQ(b.expr(), sub.expr());
}

TEST(Arguments, HoldsPositionalThenNamedArguments) {
  NamedArgument const named(NamedArgumentName(variable("n", span(0, 8, 1))), number("2"), true);
  Arguments const args({Subscript(number("1")), Subscript(Subscript::COLON, at(0, 5))}, {named}, span(0, 2, 10));
  ASSERT_EQ(args.posArgs().size(), 2u);
  EXPECT_EQ(args.posArgs()[1].type(), Subscript::COLON);
  ASSERT_EQ(args.namedArgs().size(), 1u);
  // The list keeps a handle to the same record as named, not a rebuilt argument.
  EXPECT_TRUE(detail::NodeAccess::sameRecord(args.namedArgs()[0], named));
  EXPECT_EQ(args.range(), span(0, 2, 10));
  EXPECT_EQ(range(args), span(0, 2, 10));
}

TEST(NamedArgument, HoldsItsNameValueAndFlagAndLocatesAtTheName) {
  NamedArgument const byVariable(NamedArgumentName(variable("n", span(4, 1, 1))), number("2", span(4, 5, 1)));
  EXPECT_FALSE(byVariable.colonEquals());
  // The id tells which alternative the name holds: 1 for a variable, 0 for a value reference.
  EXPECT_EQ(byVariable.name().id(), 1u);
  EXPECT_EQ(byVariable.value().get<NumberLiteral>().value().view(), "2");
  EXPECT_EQ(byVariable.location(), at(4, 1));
  NamedArgument const byReference(NamedArgumentName(valueRef("r", span(5, 2, 1))), number("3"), true);
  EXPECT_TRUE(byReference.colonEquals());
  EXPECT_EQ(byReference.name().id(), 0u);
  EXPECT_EQ(byReference.location(), at(5, 2));
}

TEST(NamedArgumentName, DefaultsToTheReferenceXAndConvertsToItsExpression) {
  NamedArgumentName const def;
  EXPECT_EQ(def.id(), 0u);
  EXPECT_EQ(def.get<ValueRef>().id().id(), qdf::NbId("x"));
  Variable const v = variable("v");
  // Converting a name to an expression keeps the record of the variable inside it, so later
  // identity checks still hold.
  Expr const e = to_expr(NamedArgumentName(v));
  EXPECT_EQ(e.id(), Expr::index_of<Variable>);
  EXPECT_TRUE(detail::NodeAccess::sameRecord(e.get<Variable>(), v));
  EXPECT_EQ(to_expr(def).id(), Expr::index_of<ValueRef>);
  NamedArgumentNameHandle handle(def);
  EXPECT_EQ(handle.get().id(), 0u);
}

}  // namespace
