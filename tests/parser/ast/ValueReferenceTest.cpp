/*
 * Checks the nodes that make up value and object references: the tail, which holds either
 * subscripts or an identifier, the path components with optional indices, and the two reference
 * types themselves. NodeAccess shows whether two handles refer to the same record and how many
 * share it, so the tests can demand that building or copying a node shares its parts instead of
 * duplicating them. TaggedUnionTestHook forces a tail into a state its constructors do not
 * produce, to see that it is refused.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "AstHelpers.hpp"

namespace {

using namespace ast_test;
using detail::NodeAccess;
using detail::TaggedUnionTestHook;
using Indices = kerv::core::tmpl::Expressions<ConcreteValueExpr>;
using Path = kerv::core::tmpl::Expressions<IdValueIndices>;

Ident ident(char const* text, qdf::Range const& range = qdf::Range()) { return Ident(qdf::NbId(text), range); }

TEST(ValueRefTail, DefaultsToAnEmptySubscriptList) {
  ValueRefTail const tail;
  // Alternative 0 is ParenSubs and alternative 1 is Ident; asking for the one not held throws
  // BadGet.
  EXPECT_EQ(tail.id(), 0u);
  EXPECT_TRUE(tail.get<ParenSubs>().subs().empty());
  EXPECT_EQ(tail.get<ParenSubs>().range(), qdf::Range());
  EXPECT_THROW(tail.get<Ident>(), qdf::BadGet);
}

TEST(ValueRefTail, HoldsSubscriptsOrAnIdentifierTakingTheNodeOver) {
  ParenSubs const subs({Subscript(number("1"))}, span(0, 4, 3));
  ValueRefTail const bySubs(subs);
  EXPECT_EQ(bySubs.id(), 0u);
  // The tail refers to the very record of subs, not to an equal copy.
  EXPECT_TRUE(NodeAccess::sameRecord(bySubs.get<ParenSubs>(), subs));
  EXPECT_THROW(bySubs.get<Ident>(), qdf::BadGet);

  Ident const d = ident("d");
  ValueRefTail byIdent(d);
  EXPECT_EQ(byIdent.id(), 1u);
  EXPECT_TRUE(NodeAccess::sameRecord(byIdent.get<Ident>(), d));
  EXPECT_THROW(byIdent.get<ParenSubs>(), qdf::BadGet);

  ValueRefTail const copy = byIdent;
  EXPECT_TRUE(NodeAccess::sameRecord(copy.get<Ident>(), d));
  ValueRefTail const moved(std::move(byIdent));
  // A moved-from tail keeps its index but its identifier no longer has a record. It must not be
  // read as an Ident, though it can be assigned to, as below.
  EXPECT_EQ(byIdent.id(), 1u);
  EXPECT_TRUE(NodeAccess::isNull(byIdent.get<Ident>()));
  // The three holders are d, copy and moved; the moved-from byIdent no longer counts.
  EXPECT_EQ(NodeAccess::useCount(d), 3u);
  // Assignment replaces the alternative as well as the content: the index goes from 1 to 0.
  byIdent = bySubs;
  EXPECT_EQ(byIdent.id(), 0u);
}

TEST(ValueRefTail, AnImpossibleIndexIsRefused) {
  ValueRefTail tail(ident("d"));
  // Valid indices are 0 and 1, so 2 names no alternative. Both copying and visiting must throw
  // rather than treat the storage as one of the two.
  TaggedUnionTestHook::setIndex(tail, 2);
  try {
    ValueRefTail const copy(tail);
    ADD_FAILURE() << "copied";
  } catch (std::logic_error const& error) {
    EXPECT_STREQ(error.what(), "bad visit");
  }
  EXPECT_THROW(tail.visit([](auto const&) {}), std::logic_error);
  // Restored, so that the identifier is released.
  TaggedUnionTestHook::setIndex(tail, 1);
}

TEST(IdValueIndices, TellsAbsentIndicesFromAnEmptyList) {
  Indices const values{ConcreteValueExpr(value(), qdf::Range())};
  IdValueIndices const indexed(ident("a", span(0, 0, 1)), values);
  EXPECT_EQ(indexed.ident().id(), qdf::NbId("a"));
  ASSERT_TRUE(indexed.indices());
  // The list handed back shares its block with the one passed in.
  EXPECT_TRUE(indexed.indices()->shares(values));
  EXPECT_FALSE(IdValueIndices(ident("a"), boost::none).indices());
  // An empty list is still present, unlike boost::none in the line before; the two mean a() and a.
  boost::optional<Indices> const empty = IdValueIndices(ident("a"), Indices()).indices();
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
}

TEST(ValueRef, DefaultsToTheIdentifierX) {
  ValueRef const def;
  EXPECT_EQ(def.id().id(), qdf::NbId("x"));
  EXPECT_EQ(def.id().range(), qdf::Range());
  EXPECT_TRUE(def.leadingPath().empty());
  EXPECT_FALSE(def.tail());
  EXPECT_FALSE(def.originalVariable());
  EXPECT_EQ(def.range(), qdf::Range());
  // Each default is a reference of its own.
  EXPECT_FALSE(NodeAccess::sameRecord(ValueRef(), def));
}

TEST(ValueRef, HoldsItsPartsSharingTheirRecords) {
  // One component without indices and one with an empty list, so both kinds pass through the
  // reference.
  Path const path{IdValueIndices(ident("p"), boost::none), IdValueIndices(ident("q"), Indices())};
  Ident const x = ident("x", span(1, 4, 1));
  Variable const original = variable("p", span(1, 0, 9));
  ValueRef const ref(x, path, ValueRefTail(ident("d")), original, span(1, 0, 9));
  EXPECT_TRUE(NodeAccess::sameRecord(ref.id(), x));
  EXPECT_TRUE(ref.leadingPath().shares(path));
  ASSERT_TRUE(ref.tail());
  EXPECT_EQ(ref.tail()->get<Ident>().id(), qdf::NbId("d"));
  ASSERT_TRUE(ref.originalVariable());
  EXPECT_TRUE(NodeAccess::sameRecord(*ref.originalVariable(), original));
  EXPECT_EQ(ref.range(), span(1, 0, 9));
}

TEST(ValueRef, TheFirstIdentifierIsTheFirstComponentsElseTheFinalOne) {
  Ident const x = ident("x");
  Ident const p = ident("p");
  // With an empty leading path the first identifier is the final one, x; with p.q.x it is p.
  EXPECT_TRUE(NodeAccess::sameRecord(ValueRef(x, {}, boost::none, boost::none, qdf::Range()).firstId(), x));
  Path const path{IdValueIndices(p, boost::none), IdValueIndices(ident("q"), boost::none)};
  EXPECT_TRUE(NodeAccess::sameRecord(ValueRef(x, path, boost::none, boost::none, qdf::Range()).firstId(), p));
}

TEST(ObjectRef, HoldsItsPathAndOriginalVariable) {
  Ident const a = ident("a", span(2, 0, 1));
  // An object reference has no separate final identifier: its whole name lies in this path, so
  // firstId is simply the ident of element 0.
  kerv::core::tmpl::Expressions1<IdValueIndices> const path{IdValueIndices(a, boost::none),
                                                            IdValueIndices(ident("b"), Indices())};
  Variable const original = variable("a", span(2, 0, 5));
  ObjectRef const ref(path, original, span(2, 0, 5));
  EXPECT_TRUE(ref.ref().shares(path));
  EXPECT_TRUE(NodeAccess::sameRecord(ref.firstId(), a));
  ASSERT_TRUE(ref.originalVariable());
  EXPECT_TRUE(NodeAccess::sameRecord(*ref.originalVariable(), original));
  EXPECT_EQ(ref.range(), span(2, 0, 5));

  ObjectRef const direct(kerv::core::tmpl::Expressions1<IdValueIndices>{IdValueIndices(a, boost::none)}, boost::none,
                         qdf::Range());
  EXPECT_TRUE(NodeAccess::sameRecord(direct.firstId(), a));
  // Without an original variable the optional stays empty rather than being made up from the path.
  EXPECT_FALSE(direct.originalVariable());
}

}  // namespace
