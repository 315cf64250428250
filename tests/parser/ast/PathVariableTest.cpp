/*
 * Checks the steps that make up a unique path and the two kinds of path variable. A step is a
 * tagged union of three alternatives, so its tests cover the index, typed access, copying and an
 * index that fits no alternative. The tests of the variables check that paths, subscripts and the
 * original variable are shared with what was passed in, and that optional parts can be absent.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

#include "AstHelpers.hpp"

namespace {

using namespace ast_test;
using detail::NodeAccess;
using detail::TaggedUnionTestHook;

// The largest 64-bit value, 2^64 - 1; any narrowing on the way through a step would change it.
constexpr std::uint64_t widest = std::numeric_limits<std::uint64_t>::max();

// Expects get<T>() of `step` to succeed exactly for the alternative at
// `index`.
void expect_only_alternative(UniquePathElement const& step, std::uint64_t index) {
  // For index 1, id() must be 1, get<MemberPathElement>() must succeed and the other two must
  // throw BadGet.
  EXPECT_EQ(step.id(), index);
  auto const check = [&]<class T>() {
    if (UniquePathElement::index_of<T> == index)
      EXPECT_NO_THROW(step.get<T>());
    else
      EXPECT_THROW(step.get<T>(), qdf::BadGet);
  };
  // The lambda has no argument to deduce T from, so its call operator is named with the type
  // written out.
  check.operator()<BaseClassPathElement>();
  check.operator()<MemberPathElement>();
  check.operator()<ArrayMemberPathElement>();
}

TEST(UniquePathElement, HoldsOneStepKindByIndex) {
  struct Case {
    char const* written;
    UniquePathElement step;
    std::uint64_t index;
  };
  // A default step is the base class step, so the first two rows share index 0.
  Case const cases[] = {
      {"the default", UniquePathElement(), 0},
      {"base", BaseClassPathElement(), 0},
      {"member(7)", MemberPathElement(7), 1},
      {"arraymember(1, 5)", ArrayMemberPathElement(1, 5), 2},
  };
  for (auto const& c : cases) {
    // The checks sit in a shared helper, so the trace is what tells which row failed.
    SCOPED_TRACE(c.written);
    expect_only_alternative(c.step, c.index);
  }
}

TEST(UniquePathElement, KeepsTheNumbersInWrittenOrderAndFullWidth) {
  UniquePathElement const member = MemberPathElement(widest);
  EXPECT_EQ(member.get<MemberPathElement>().number(), widest);
  UniquePathElement const array = ArrayMemberPathElement(widest, 3);
  // The two numbers differ, so swapping first and second would show.
  EXPECT_EQ(array.get<ArrayMemberPathElement>().first(), widest);
  EXPECT_EQ(array.get<ArrayMemberPathElement>().second(), 3u);
}

TEST(UniquePathElement, CopiesCarryTheStepsCachedHash) {
  UniquePathElement step = MemberPathElement(4);
  // The hash word is set by hand to a value the test can recognise, so finding it in a copy shows
  // that it was carried over.
  NodeAccess::hashWord(step.get<MemberPathElement>()).store(0xabc, std::memory_order_relaxed);
  UniquePathElement const copy = step;
  EXPECT_EQ(NodeAccess::hashWord(copy.get<MemberPathElement>()).load(), 0xabcu);
  // Starts out as another alternative, so the assignment has to change the kind of step as well as
  // its contents.
  UniquePathElement assigned = ArrayMemberPathElement(1, 2);
  assigned = copy;
  EXPECT_EQ(assigned.get<MemberPathElement>().number(), 4u);
  EXPECT_EQ(NodeAccess::hashWord(assigned.get<MemberPathElement>()).load(), 0xabcu);
}

TEST(UniquePathElement, AnImpossibleIndexIsRefused) {
  UniquePathElement step = ArrayMemberPathElement(1, 2);
  // The three alternatives have the indices 0 to 2, so 3 selects none of them. Copying and
  // visiting both have to choose by index, and both must throw.
  TaggedUnionTestHook::setIndex(step, 3);
  try {
    UniquePathElement const copy(step);
    ADD_FAILURE() << "copied";
  } catch (std::logic_error const& error) {
    EXPECT_STREQ(error.what(), "bad visit");
  }
  EXPECT_THROW(step.visit([](auto const&) {}), std::logic_error);
  // Only the index was changed, so the stored step is still there. Setting 2 again makes it
  // readable, and has to happen before step goes out of scope.
  TaggedUnionTestHook::setIndex(step, 2);
  EXPECT_EQ(step.get<ArrayMemberPathElement>().second(), 2u);
}

TEST(FullPathVariable, HoldsItsPathsSubscriptsAndOriginalVariable) {
  UniquePath const first{MemberPathElement(1), BaseClassPathElement()};
  UniquePath const second{ArrayMemberPathElement(2, 3)};
  ParenSubs const subs({Subscript(number("2"))}, span(0, 30, 3));
  Variable const original = variable("m", span(0, 0, 1));
  FullPathVariable const full(std::vector<UniquePath>{first, second}, subs, original, span(0, 0, 34));
  ASSERT_EQ(full.paths().size(), 2u);
  // shares() asks for the same underlying path, which is stricter than equal contents.
  EXPECT_TRUE(full.paths()[0].shares(first));
  EXPECT_TRUE(full.paths()[1].shares(second));
  ASSERT_TRUE(full.subs());
  EXPECT_TRUE(NodeAccess::sameRecord(*full.subs(), subs));
  ASSERT_TRUE(full.originalVariable());
  EXPECT_TRUE(NodeAccess::sameRecord(*full.originalVariable(), original));
  EXPECT_EQ(full.range(), span(0, 0, 34));
  EXPECT_EQ(full.location(), at(0, 0));
}

TEST(FullPathVariable, OnePathOrNone) {
  UniquePath const path{BaseClassPathElement()};
  FullPathVariable const single(path, boost::none, boost::none, span(1, 4, 8));
  ASSERT_EQ(single.paths().size(), 1u);
  EXPECT_TRUE(single.paths()[0].shares(path));
  EXPECT_FALSE(single.subs());
  EXPECT_FALSE(single.originalVariable());
  EXPECT_EQ(single.location(), at(1, 4));
  // An empty matrix of paths gives none.
  FullPathVariable const none(std::vector<UniquePath>(), ParenSubs({}, qdf::Range()), boost::none, qdf::Range());
  EXPECT_TRUE(none.paths().empty());
  // Empty parentheses are not the same as none: the subscripts are present and hold an empty list,
  // while boost::none above leaves them absent.
  ASSERT_TRUE(none.subs());
  EXPECT_TRUE(none.subs()->subs().empty());
}

TEST(RelativePathVariable, HoldsItsDepthNameAndSubscripts) {
  ParenSubs const subs({Subscript(Subscript::COLON, at(2, 9))}, span(2, 8, 3));
  // The depth is wrapped in a Positive, and the test reads back the plain 3 through value().
  RelativePathVariable const relative(qdf::Positive<unsigned long>(3), qdf::NbId("x"), subs, span(2, 0, 12));
  EXPECT_EQ(relative.depth().value(), 3u);
  EXPECT_EQ(relative.id(), qdf::NbId("x"));
  ASSERT_TRUE(relative.subs());
  EXPECT_TRUE(NodeAccess::sameRecord(*relative.subs(), subs));
  EXPECT_EQ(relative.range(), span(2, 0, 12));
  EXPECT_EQ(relative.location(), at(2, 0));
  EXPECT_FALSE(RelativePathVariable(qdf::Positive<unsigned long>(1), qdf::NbId("y"), boost::none, qdf::Range()).subs());
}

}  // namespace
