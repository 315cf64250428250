#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>
#include <veltrix/compiler/core/analysis/LetDeclNameStack.hpp>

#include "analysis/AnalysisHelpers.hpp"

namespace analysis_test {
namespace {

constexpr std::nullopt_t none = std::nullopt;

LetDeclNameStack empty_stack() { return LetDeclNameStack({}, {}); }

LetDeclNameStack pushed(std::vector<LetExpr> const& lets) {
  LetDeclNameStack stack = empty_stack();
  for (LetExpr const& l : lets) stack.push(l);
  return stack;
}

// let a = 1, b = 2 in a end
LetExpr let_a_b() {
  return let({declaration({"a"}, number("1")), declaration({"b"}, number("2"))}, {EqnItem(name("a"))});
}

struct Case {
  char const* what;
  std::function<LetDeclNameStack()> make;
  std::vector<std::pair<char const*, Found>> lookups;
  unsigned long scopes;
};

TEST(LetDeclNameStack, LookupFindsTheInnermostDeclaringScopeAndTheFirstDeclaration) {
  Case const cases[] = {
      {"empty", empty_stack, {{"a", none}}, 0},
      {"a and b", [] { return pushed({let_a_b()}); }, {{"a", Found({0, 0})}, {"b", Found({0, 1})}, {"c", none}}, 1},
      {"[x, ~, y] = f",
       [] {
         return pushed({let({declaration({"x", "~", "y"}, name("f"))}, {})});
       },
       {{"x", Found({0, 0})}, {"y", Found({0, 0})}},
       1},
      {"a = 1, [b, a] = f, a = 3",
       [] {
         return pushed({let(
             {declaration({"a"}, number("1")), declaration({"b", "a"}, name("f")), declaration({"a"}, number("3"))},
             {})});
       },
       {{"a", Found({0, 0})}, {"b", Found({0, 1})}},
       1},
      {"[a, a] = f",
       [] {
         return pushed({let({declaration({"a", "a"}, name("f"))}, {})});
       },
       {{"a", Found({0, 0})}},
       1},
      {"inner let shadows",
       [] {
         return pushed({let_a_b(), let({declaration({"p"}, number("1")), declaration({"q"}, number("2")),
                                        declaration({"a"}, number("3"))},
                                       {})});
       },
       {{"a", Found({0, 2})}, {"b", Found({1, 1})}, {"q", Found({0, 1})}},
       2},
      {"pop restores the outer scope",
       [] {
         LetDeclNameStack stack = pushed(
             {let_a_b(),
              let({declaration({"x"}, number("1")), declaration({"y"}, number("2")), declaration({"a"}, number("3"))},
                  {})});
         stack.pop();
         return stack;
       },
       {{"a", Found({0, 0})}, {"y", none}},
       1},
      {"vectors of different lengths",
       [] {
         return LetDeclNameStack({{{qdf::NbId("a"), 0}}, {{qdf::NbId("b"), 5}}}, {let_a_b().declarations()});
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
  LetExpr const l = let({declaration({"x", "~", "y"}, name("f")), declaration({"~", "z"}, name("g"))}, {});
  LetDeclNameStack const stack = pushed({l});
  EXPECT_EQ(stack.nameStack()[0],
            (LetDeclNameStack::NameMap{{qdf::NbId("x"), 0}, {qdf::NbId("y"), 0}, {qdf::NbId("z"), 1}}));
  ASSERT_EQ(stack.declStack().size(), 1u);
  EXPECT_EQ(stack.declStack()[0], l.declarations());
  EXPECT_TRUE(detail::NodeAccess::sameRecord(stack.declStack()[0][1], l.declarationAt(1)));
}

TEST(LetDeclNameStack, SimpleLookupsReadOnlyTheirOwnIdentifier) {
  LetDeclNameStack const empty = empty_stack();
  LetDeclNameStack const a = pushed({let({declaration({"a"}, number("1"))}, {})});
  Variable const pDotA = nbidpath_to_variable(ast_test::path_of({"p", "a"}), qdf::Range());
  Variable const aDotQ = nbidpath_to_variable(ast_test::path_of({"a", "q"}), qdf::Range());
  Variable const aCalled = call({"a"}, {nullptr}).get<Variable>();
  EXPECT_FALSE(empty.simpleLookup(ast_test::path_of({"a"})));
  EXPECT_FALSE(empty.simpleLookup(ast_test::variable("a")));
  EXPECT_TRUE(a.simpleLookup(pDotA));   // the final identifier counts
  EXPECT_FALSE(a.simpleLookup(aDotQ));  // the leading one does not
  EXPECT_TRUE(a.simpleLookup(aCalled));
  EXPECT_TRUE(a.simpleLookup(ast_test::path_of({"a", "q"})));  // only the first identifier of a path counts
  EXPECT_FALSE(a.simpleLookup(ast_test::path_of({"p", "a"})));
}

TEST(LetDeclNameStack, CopiesShareTheScopesUntilOneChanges) {
  LetDeclNameStack stack = pushed({let_a_b()});
  LetDeclNameStack const before = stack;
  EXPECT_EQ(&before.nameStack(), &std::as_const(stack).nameStack());
  stack.push(let({declaration({"c"}, number("3"))}, {}));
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
  EXPECT_THROW(lopsided.pop(), std::logic_error);
  EXPECT_EQ(find(lopsided, "a"), Found({0, 0}));
}

}  // namespace
}  // namespace analysis_test
