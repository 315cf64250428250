/*
 * Pins down how a stack of let scopes maps a name to the declaration that binds it. The tests push
 * parsed lets onto a stack, look names up, and read back the two parallel records the stack keeps,
 * one of names and one of declarations. A hit is a pair: the number of scopes outward from the
 * innermost, then the index of the declaration within its let. Further tests cover placeholders,
 * lookups by variable or path, copies that share their records, and popping when no scope is open.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>
#include <veltrix/compiler/core/analysis/LetDeclNameStack.hpp>

#include "analysis/AnalysisHelpers.hpp"

namespace analysis_test {
namespace {

constexpr std::nullopt_t none = std::nullopt;

char const* const let_a_b = "let a = 1; b = 2 in a end";

struct Case {
  char const* what;
  // A function rather than a stack, so each stack is built only when the loop reaches its case.
  std::function<LetDeclNameStack()> make;
  std::vector<std::pair<char const*, Found>> lookups;
  unsigned long scopes;
};

TEST(LetDeclNameStack, LookupFindsTheInnermostDeclaringScopeAndTheFirstDeclaration) {
  Case const cases[] = {
      {"empty", empty_stack, {{"a", none}}, 0},
      {"a and b", [] { return pushed({let_a_b}); }, {{"a", Found({0, 0})}, {"b", Found({0, 1})}, {"c", none}}, 1},
      {"[x, ~, y] = f",
       [] { return pushed({"let [x, ~, y] = f in x end"}); },
       {{"x", Found({0, 0})}, {"y", Found({0, 0})}},
       1},
      {"a = 1, [b, a] = f, a = 3",
       [] { return pushed({"let a = 1; [b, a] = f; a = 3 in a end"}); },
       {{"a", Found({0, 0})}, {"b", Found({0, 1})}},
       1},
      {"[a, a] = f", [] { return pushed({"let [a, a] = f in a end"}); }, {{"a", Found({0, 0})}}, 1},
      {"an inner let shadows",
       [] {
         // Seen from the inner let, q is {0, 1} and the nearer a is {0, 2}; b is declared only one
         // scope out, so it is {1, 1}.
         return pushed({let_a_b, "let p = 1; q = 2; a = 3 in a end"});
       },
       {{"a", Found({0, 2})}, {"b", Found({1, 1})}, {"q", Found({0, 1})}},
       2},
      {"pop restores the outer scope",
       [] {
         LetDeclNameStack stack = pushed({let_a_b, "let x = 1; y = 2; a = 3 in a end"});
         stack.pop();
         return stack;
       },
       {{"a", Found({0, 0})}, {"y", none}},
       1},
      {"vectors of different lengths",
       [] {
         // The lookup reads the names alone: b reports declaration 5 although no such declaration
         // exists, and a counts as one scope out although declarations are given for a single
         // scope.
         return LetDeclNameStack({{{qdf::NbId("a"), 0}}, {{qdf::NbId("b"), 5}}},
                                 {node<LetExpr>(let_a_b).declarations()});
       },
       {{"a", Found({1, 0})}, {"b", Found({0, 5})}},
       2},
  };
  for (Case const& c : cases) {
    LetDeclNameStack const stack = c.make();
    EXPECT_EQ(stack.nameStack().size(), c.scopes) << c.what;
    for (auto const& [id, found] : c.lookups) EXPECT_EQ(find(stack, id), found) << c.what << ": " << id;
  }
}

TEST(LetDeclNameStack, APlaceholderDeclaresNoNameAndTheScopeKeepsEveryDeclaration) {
  LetExpr const l = node<LetExpr>("let [x, ~, y] = f; [~, z] = g in x end");
  LetDeclNameStack stack = empty_stack();
  stack.push(l);
  // x and y share index 0 because one declaration binds both; z gets 1, and neither ~ leaves an
  // entry.
  EXPECT_EQ(stack.nameStack()[0],
            (LetDeclNameStack::NameMap{{qdf::NbId("x"), 0}, {qdf::NbId("y"), 0}, {qdf::NbId("z"), 1}}));
  ASSERT_EQ(stack.declStack().size(), 1u);
  EXPECT_EQ(stack.declStack()[0], l.declarations());
  EXPECT_TRUE(detail::NodeAccess::sameRecord(std::as_const(stack).declStack()[0][1], l.declarationAt(1)));
}

TEST(LetDeclNameStack, SimpleLookupsReadOnlyTheirOwnIdentifier) {
  LetDeclNameStack const empty = empty_stack();
  LetDeclNameStack const a = pushed({"let a = 1 in a end"});
  EXPECT_FALSE(empty.simpleLookup(build_test::dotted({"a"})));
  EXPECT_FALSE(empty.simpleLookup(node<Variable>("a")));
  EXPECT_TRUE(a.simpleLookup(node<Variable>("p.a")));   // the final identifier counts
  EXPECT_FALSE(a.simpleLookup(node<Variable>("a.q")));  // the leading one does not
  EXPECT_TRUE(a.simpleLookup(node<Variable>("p(2).a(3, :)")));
  EXPECT_TRUE(a.simpleLookup(build_test::dotted({"a", "q"})));  // the first identifier of a path counts
  EXPECT_FALSE(a.simpleLookup(build_test::dotted({"p", "a"})));
}

TEST(LetDeclNameStack, CopiesShareTheScopesUntilOneChanges) {
  LetDeclNameStack stack = pushed({let_a_b});
  LetDeclNameStack const before = stack;
  // as_const selects the reading accessor. The writing one would give the stack a record of its
  // own, and the addresses would differ.
  EXPECT_EQ(&before.nameStack(), &std::as_const(stack).nameStack());
  stack.push(node<LetExpr>("let c = 3 in c end"));
  EXPECT_EQ(before.nameStack().size(), 1u);
  EXPECT_EQ(before.declStack().size(), 1u);
  EXPECT_EQ(find(before, "c"), none);
  EXPECT_EQ(find(stack, "c"), Found({0, 0}));
  EXPECT_EQ(find(stack, "a"), Found({1, 0}));

  // Changes through the accessors for writing copy a shared record too.
  LetDeclNameStack copy = before;
  copy.nameStack()[0][qdf::NbId("z")] = 1;
  copy.declStack().clear();
  EXPECT_EQ(find(before, "z"), none);
  EXPECT_EQ(before.declStack().size(), 1u);
  EXPECT_EQ(find(copy, "z"), Found({0, 1}));
}

TEST(LetDeclNameStack, PopWithoutScopesRaisesAndLeavesTheStackAsItWas) {
  LetDeclNameStack empty = empty_stack();
  EXPECT_THROW(empty.pop(), std::logic_error);
  // A stack made with names but no declarations has no scope to close either.
  LetDeclNameStack lopsided({{{qdf::NbId("a"), 0}}}, {});
  // The failed pop must not drop the map of names either, which the lookup after it shows.
  EXPECT_THROW(lopsided.pop(), std::logic_error);
  EXPECT_EQ(find(lopsided, "a"), Found({0, 0}));
}

}  // namespace
}  // namespace analysis_test
