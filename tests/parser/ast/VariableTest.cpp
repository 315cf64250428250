/*
 * Checks the Variable node and the make_variable functions that build one from a dotted name. A
 * variable keeps its final identifier apart from the leading path, and an optional tail holds its
 * arguments; the tests follow each part from construction to its accessor and use NodeAccess to
 * see that records are shared. A recurring distinction is an absent tail against a present but
 * empty one, since x and x() are different variables.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AstHelpers.hpp"

namespace {

using namespace ast_test;
using detail::NodeAccess;

Ident ident(char const* text, qdf::Range const& range = qdf::Range()) { return Ident(qdf::NbId(text), range); }

Arguments no_arguments() { return Arguments({}, {}, qdf::Range()); }

TEST(Variable, HoldsItsPartsSharingTheirRecords) {
  // Together the parts spell a(1, :).b.c(2): a and b go into the leading path, while c and its
  // arguments are held separately.
  ParenSubs const subs({Subscript(number("1")), Subscript(Subscript::COLON, at(0, 4))}, span(0, 1, 6));
  IdSubsPath const path{IdParenSubs(ident("a", span(0, 0, 1)), subs), IdParenSubs(ident("b"), boost::none)};
  Ident const last = ident("c", span(0, 10, 1));
  Arguments const tail({Subscript(number("2"))}, {}, span(0, 11, 3));
  Variable const v(last, path, tail, span(0, 0, 14));

  EXPECT_TRUE(NodeAccess::sameRecord(v.id(), last));
  EXPECT_TRUE(v.leadingPath().shares(path));
  ASSERT_TRUE(v.tail());
  EXPECT_TRUE(NodeAccess::sameRecord(*v.tail(), tail));
  EXPECT_EQ(v.range(), span(0, 0, 14));
  // The location is the start of the range.
  EXPECT_EQ(v.location(), at(0, 0));
  EXPECT_FALSE(v.isID());

  IdParenSubs const& first = v.leadingPath()[0];
  EXPECT_EQ(first.ident().id(), qdf::NbId("a"));
  ASSERT_TRUE(first.subs());
  EXPECT_TRUE(NodeAccess::sameRecord(*first.subs(), subs));
  EXPECT_EQ(first.subs()->range(), span(0, 1, 6));
  ASSERT_EQ(first.subs()->subs().size(), 2u);
  EXPECT_EQ(first.subs()->subs()[0].type(), Subscript::EXPR);
  EXPECT_EQ(first.subs()->subs()[1].type(), Subscript::COLON);
  // b was built without parentheses, so its subscripts are absent, not empty.
  EXPECT_FALSE(v.leadingPath()[1].subs());
}

TEST(Variable, APlainNameUsesItsRangeForItsIdentifier) {
  // This constructor takes a single range and gives it to both the variable and its identifier.
  Variable const v(qdf::NbId("x"), span(3, 2, 1));
  EXPECT_EQ(v.id().id(), qdf::NbId("x"));
  EXPECT_EQ(v.id().range(), span(3, 2, 1));
  EXPECT_EQ(v.range(), span(3, 2, 1));
  EXPECT_EQ(v.location(), at(3, 2));
  EXPECT_TRUE(v.leadingPath().empty());
  EXPECT_FALSE(v.tail());
  EXPECT_TRUE(v.isID());
}

TEST(Variable, IsIdOnlyWithoutLeadingPathAndTail) {
  std::vector<IdParenSubs> const none;
  // Built from an empty iterator range instead of by the default constructor. isID must see both
  // as empty, so it may not depend on how the empty path is represented.
  IdSubsPath const emptyBlock(none.begin(), none.end());
  IdSubsPath const oneComponent{IdParenSubs(ident("a"), boost::none)};
  struct Case {
    char const* written;
    Variable variable;
    bool isID;
  };
  // Either a leading component or a tail is enough to make isID false, and an empty argument list
  // counts as a tail.
  Case const cases[] = {
      {"x", Variable(ident("x"), IdSubsPath(), boost::none, qdf::Range()), true},
      {"x, the empty path as the shared empty block", Variable(ident("x"), emptyBlock, boost::none, qdf::Range()),
       true},
      {"x()", Variable(ident("x"), IdSubsPath(), no_arguments(), qdf::Range()), false},
      {"a.x", Variable(ident("x"), oneComponent, boost::none, qdf::Range()), false},
      {"a.x()", Variable(ident("x"), oneComponent, no_arguments(), qdf::Range()), false},
  };
  for (auto const& c : cases) EXPECT_EQ(c.variable.isID(), c.isID) << c.written;
}

TEST(Variable, CopiesShareOneRecordAndTheTailCopySharesTheArguments) {
  Variable const v(ident("f"), IdSubsPath(), no_arguments(), qdf::Range());
  Variable const copy = v;
  EXPECT_TRUE(NodeAccess::sameRecord(copy, v));
  // v and copy are the two holders of the record.
  EXPECT_EQ(NodeAccess::useCount(v), 2u);
  // Element 2 of the fields is the tail. It is bound by reference to the stored arguments, so that
  // this line does not itself raise the count measured next.
  Arguments const& held = *std::get<2>(NodeAccess::fields(v));
  std::uint64_t const before = NodeAccess::useCount(held);
  {
    // tail() returns an optional by value whose Arguments refer to the same record. That adds one
    // holder for as long as the optional lives, and the end of the block must take it away again.
    boost::optional<Arguments> const tail = v.tail();
    EXPECT_TRUE(NodeAccess::sameRecord(*tail, held));
    EXPECT_EQ(NodeAccess::useCount(held), before + 1);
  }
  EXPECT_EQ(NodeAccess::useCount(held), before);
}

// The names of the components of `v`: the leading identifiers, then the
// final one.
std::vector<qdf::NbId> names(Variable const& v) {
  std::vector<qdf::NbId> out;
  for (IdParenSubs const& component : v.leadingPath()) out.push_back(component.ident().id());
  out.push_back(v.id().id());
  return out;
}

TEST(MakeVariable, LeadingIdentifiersBecomeComponentsWithoutSubscriptsOrRanges) {
  // For p.q.f the last identifier becomes the variable's own name; p and q become the leading
  // path.
  qdf::NbIdPath const path({qdf::NbId("p"), qdf::NbId("q"), qdf::NbId("f")});
  Variable const v = make_variable(path, std::vector<Expr>{number("1"), variable("y")}, span(2, 0, 9));
  EXPECT_EQ(names(v), (std::vector<qdf::NbId>{qdf::NbId("p"), qdf::NbId("q"), qdf::NbId("f")}));
  for (IdParenSubs const& component : v.leadingPath()) {
    EXPECT_FALSE(component.subs());
    EXPECT_EQ(component.ident().range(), qdf::Range());
  }
  // The range passed in belongs to the variable as a whole. The identifiers and the tail get
  // default ranges, because a bare name path carries no positions for them.
  EXPECT_EQ(v.id().range(), qdf::Range());
  EXPECT_EQ(v.range(), span(2, 0, 9));

  ASSERT_TRUE(v.tail());
  EXPECT_EQ(v.tail()->range(), qdf::Range());
  EXPECT_TRUE(v.tail()->namedArgs().empty());
  std::vector<Subscript> const& args = v.tail()->posArgs();
  ASSERT_EQ(args.size(), 2u);
  // Each expression in the vector is wrapped as a positional subscript, in the same order.
  for (Subscript const& arg : args) EXPECT_EQ(arg.type(), Subscript::EXPR);
  EXPECT_EQ(args[0].expr()->get<NumberLiteral>().value().view(), "1");
  EXPECT_EQ(args[1].expr()->get<Variable>().id().id(), qdf::NbId("y"));
}

TEST(MakeVariable, NoArgumentsStillGiveAPresentEmptyTail) {
  // An empty vector still means a call: f() has a tail, so it is not a plain identifier.
  Variable const v = make_variable(qdf::NbIdPath(qdf::NbId("f")), std::vector<Expr>(), qdf::Range());
  EXPECT_TRUE(v.leadingPath().empty());
  ASSERT_TRUE(v.tail());
  EXPECT_TRUE(v.tail()->posArgs().empty());
  EXPECT_FALSE(v.isID());
}

TEST(MakeVariable, TakesTheTailItIsGiven) {
  qdf::NbIdPath const path({qdf::NbId("a"), qdf::NbId("b")});
  // This overload leaves the tail as given, so an empty optional yields a.b without parentheses.
  // With a single name and no tail the result is a plain identifier, as the check on b shows.
  Variable const plain = make_variable(path, boost::optional<Arguments>(), span(1, 0, 3));
  EXPECT_EQ(names(plain), (std::vector<qdf::NbId>{qdf::NbId("a"), qdf::NbId("b")}));
  EXPECT_FALSE(plain.tail());
  EXPECT_TRUE(make_variable(qdf::NbIdPath(qdf::NbId("b")), boost::optional<Arguments>(), qdf::Range()).isID());
  Arguments const tail = no_arguments();
  Variable const called = make_variable(path, tail, qdf::Range());
  ASSERT_TRUE(called.tail());
  // The arguments are taken over by sharing their record, not rebuilt.
  EXPECT_TRUE(NodeAccess::sameRecord(*called.tail(), tail));
}

}  // namespace
