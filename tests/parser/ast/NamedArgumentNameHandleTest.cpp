/*
 * Checks that copies of a NamedArgumentName and the names inside handles share one node record,
 * while each handle holds a name object of its own. Addresses tell the name objects apart;
 * NodeAccess tells whether two of them reach the same record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <utility>
#include <veltrix/compiler/core/parser/ast/NamedArgumentName.hpp>

#include "AstHelpers.hpp"

namespace {

using namespace ast_test;
using detail::NodeAccess;

TEST(NamedArgumentName, CopiesShareTheNodeAndAMoveLeavesTheSourceNull) {
  Variable const n = variable("n");
  NamedArgumentName name(n);
  NamedArgumentName const copy = name;
  EXPECT_EQ(copy.id(), 1u);
  EXPECT_TRUE(NodeAccess::sameRecord(copy.get<Variable>(), n));
  EXPECT_THROW(copy.get<ValueRef>(), qdf::BadGet);
  NamedArgumentName const moved(std::move(name));
  // A move leaves the index alone: name still answers 1 for Variable, but its node is null until
  // the assignment below brings index 0.
  EXPECT_EQ(name.id(), 1u);
  EXPECT_TRUE(NodeAccess::isNull(name.get<Variable>()));
  // The three holders are n, copy and moved; the move handed over name's reference instead of
  // adding a fourth.
  EXPECT_EQ(NodeAccess::useCount(n), 3u);
  name = NamedArgumentName();
  EXPECT_EQ(name.id(), 0u);
}

TEST(NamedArgumentNameHandle, OwnsANewNameSharingTheNode) {
  ValueRef const r = valueRef("r");
  NamedArgumentName const name(r);
  NamedArgumentNameHandle const handle(name);
  EXPECT_NE(&handle.get(), &name);
  EXPECT_TRUE(NodeAccess::sameRecord(handle.get().get<ValueRef>(), r));
  EXPECT_EQ(NamedArgumentNameHandle().get().get<ValueRef>().id().id(), qdf::NbId("x"));
  NamedArgumentName movable(variable("v"));
  NamedArgumentNameHandle const taken(std::move(movable));
  EXPECT_EQ(taken.get().get<Variable>().id().id(), qdf::NbId("v"));
}

TEST(NamedArgumentNameHandle, ANamedArgumentGetsAHandleOfItsOwn) {
  NamedArgumentName const name(variable("n"));
  NamedArgument const first(name, number("1"));
  NamedArgument const second(name, number("2"));
  EXPECT_NE(&first.name(), &second.name());
  EXPECT_TRUE(NodeAccess::sameRecord(first.name().get<Variable>(), second.name().get<Variable>()));
}

}  // namespace
