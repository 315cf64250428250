/*
 * Checks which variables, value references, full paths and first identifiers the collectors gather
 * from an expression, and which let declarations an expression needs. Expressions are written as
 * text and parsed, and results are turned back into texts, so a case compares plain strings. Sets
 * are sorted before the comparison, while lists of declarations keep their order because that
 * order is part of the result. The stack variant resolves names scope by scope and must reject
 * stacks whose names and declarations do not match. The last test runs every collector from
 * several threads over one shared tree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>
#include <veltrix/compiler/core/analysis/UsageCollectors.hpp>

#include "analysis/AnalysisHelpers.hpp"

namespace analysis_test {
namespace {

using Texts = std::vector<std::string>;

// Every bit is set, so conditions and assertions are both walked whatever bits stand for them.
constexpr auto everything = static_cast<VisitPredicateFlags>(-1);
constexpr auto nothing = static_cast<VisitPredicateFlags>(0);

// The elements' texts, sorted; an element the set held twice would show.
template <class Set>
Texts texts(Set const& set) {
  Texts all;
  for (auto const& element : set) {
    // The branch is chosen at compile time because an identifier offers str(), while the other
    // element types go through text_of.
    if constexpr (std::is_same_v<typename Set::value_type, qdf::NbId>)
      all.push_back(element.str());
    else
      all.push_back(text_of(element));
  }
  // An unordered set iterates in no fixed order, so the texts are sorted to compare equal to a
  // literal list. Sorting keeps duplicates, which is how a repeated element would be noticed.
  std::sort(all.begin(), all.end());
  return all;
}

std::string text_of_declaration(IdListValuePair const& declaration) {
  return tk::i18n::to_string(declaration.string(ToStringContext()));
}

// Deliberately unsorted: the tests on declaration order compare this list as it comes.
Texts texts(std::vector<IdListValuePair> const& declarations) {
  Texts all;
  for (IdListValuePair const& declaration : declarations) all.push_back(text_of_declaration(declaration));
  return all;
}

// One list for each scope, outermost first, with an empty list for a scope that contributes
// nothing.
std::vector<Texts> texts(std::vector<std::vector<IdListValuePair>> const& scopes) {
  std::vector<Texts> all;
  for (auto const& scope : scopes) all.push_back(texts(scope));
  return all;
}

std::vector<IdListValuePair> declarations(char const* let) { return node<LetExpr>(let).declarations(); }

using Collector = std::function<Texts(Expr const&, VisitPredicateFlags)>;
// These four wrappers give the collectors one signature, so that a table can hold any of them.
// used_fpvs and used_ids take no flags, so the wrappers for them drop the argument.
Texts variables(Expr const& e, VisitPredicateFlags flags) { return texts(used_variables(e, flags)); }
Texts valuerefs(Expr const& e, VisitPredicateFlags flags) { return texts(used_valuerefs(e, flags)); }
Texts fpvs(Expr const& e, VisitPredicateFlags) { return texts(used_fpvs(e)); }
Texts ids(Expr const& e, VisitPredicateFlags) { return texts(used_ids(e)); }

char const* const branches = "if c, assert(p, 'm', Action = act); x elseif d, y else z end";
// A reference sits at each place that matters: a in a variable's subscripts, b in a full path's, c
// in another reference's tail and d in a relative path. The case using this text expects a, b, c
// and the enclosing p, but not d.
char const* const valueRefs =
    "v(internal_value_ref__(a)) + internal_full_path__(member(1), internal_value_ref__(b)) + "
    "internal_value_ref__(p, internal_value_ref_subs_tail__(internal_value_ref__(c))) + "
    "internal_relative_path__(2, r, internal_value_ref__(d))";

TEST(UsageCollectors, EachCollectsItsKindWhereItLooks) {
  struct Case {
    char const* what;
    Collector collect;
    std::string text;
    VisitPredicateFlags flags;
    Texts expected;
  };
  // The expected texts are in sorted order. In the case with s.x + p.s, s.x is left out because
  // its first identifier is the let-bound s, whereas p.s starts at p and stays, although its last
  // identifier is also s.
  Case const cases[] = {
      {"a variable, then its subscripts", variables, "a + b.c(i)", everything, {"a", "b.c(i)", "i"}},
      {"let-bound names are not collected", variables, "let x = a in x + b end", everything, {"a", "b"}},
      {"nor fields of let-bound structures", variables, "let s = {x = 1} in s.x + p.s end", everything, {"p.s"}},
      {"flags 0: no conditions, no assertions", variables, branches, nothing, {"x", "y", "z"}},
      {"all flags", variables, branches, everything, {"act", "c", "d", "p", "x", "y", "z"}},
      {"not inside relative paths and value references",
       variables,
       "internal_relative_path__(2, r, i) + internal_value_ref__(p.q, internal_value_ref_subs_tail__(j)) + "
       "internal_full_path__(member(1), k) + v(w)",
       everything,
       {"k", "v(w)", "w"}},
      {"occurrences written alike count once", variables, "x + x * f(x) + f(x)", everything, {"f(x)", "x"}},
      {"value references inside variables, full paths and references",
       valuerefs,
       valueRefs,
       everything,
       {"internal_value_ref__(a)", "internal_value_ref__(b)", "internal_value_ref__(c)",
        "internal_value_ref__(p,internal_value_ref_subs_tail__(internal_value_ref__(c)))"}},
      {"value references obey the flags",
       valuerefs,
       "if internal_value_ref__(a), internal_value_ref__(b) else 1 end",
       nothing,
       {"internal_value_ref__(b)"}},
      {"no full paths inside relative paths",
       fpvs,
       "internal_relative_path__(2, r, internal_full_path__(member(1)))",
       everything,
       {}},
      {"full paths inside variables and value references",
       fpvs,
       "v(internal_full_path__(member(1))) + "
       "internal_value_ref__(p, internal_value_ref_subs_tail__(internal_full_path__(member(2), w)))",
       everything,
       {"internal_full_path__(member(1))", "internal_full_path__(member(2), w)"}},
      {"full paths in every part",
       fpvs,
       "if internal_full_path__(member(1)), 1 else 2 end",
       everything,
       {"internal_full_path__(member(1))"}},
      {"first identifiers", ids, "a.b.c + d", everything, {"a", "d"}},
      {"of object and value references",
       ids,
       "internal_object_ref__(p.a) + internal_value_ref__(q.r)",
       everything,
       {"p", "q"}},
      {"inside full paths but not relative paths",
       ids,
       "internal_full_path__(member(1), e.f) + internal_relative_path__(2, r, g) + let h = 1 in h.k end",
       everything,
       {"e"}},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.collect(expr(c.text), c.flags), c.expected) << c.what;
  }
}

TEST(UsageCollectors, ReferencesThatDifferOnlyInTheVariableTheyCameFromCountOnce) {
  ValueRef const written = node<ValueRef>("internal_value_ref__(p.q)");
  // Builds references alike in all but the variable they came from, so a set that took that
  // variable into account would hold two.
  auto const from = [&](char const* original) {
    return ValueRef(written.id(), written.leadingPath(), written.tail(), build_test::var(original), written.range());
  };
  EXPECT_EQ(used_valuerefs(op(OpExprType::ADD, from("a"), from("b")), everything).size(), 1u);
  FullPathVariable const path = node<FullPathVariable>("internal_full_path__(member(1))");
  auto const pathFrom = [&](char const* original) {
    return FullPathVariable(path.paths(), path.subs(), build_test::var(original), path.range());
  };
  EXPECT_EQ(used_fpvs(op(OpExprType::ADD, pathFrom("a"), pathFrom("b"))).size(), 1u);
}

TEST(UsageCollectors, TheFunctionObjectsAddToWhatTheSetHolds) {
  // The set starts with z and a. Walking a + b adds b, finds a already there and leaves z alone,
  // which gives a, b, z.
  boost::unordered::unordered_set<qdf::NbId> names{qdf::NbId("z"), qdf::NbId("a")};
  UsedIds()(expr("a + b"), names);
  EXPECT_EQ(texts(names), (Texts{"a", "b", "z"}));
  boost::unordered::unordered_set<FullPathVariable> paths = used_fpvs(expr("internal_full_path__(member(1))"));
  UsedFullPathVariables()(expr("internal_full_path__(member(2)) + internal_full_path__(member(1))"), paths);
  EXPECT_EQ(texts(paths), (Texts{"internal_full_path__(member(1))", "internal_full_path__(member(2))"}));
}

TEST(UsedLetDecls, FindsTheDeclarationsNeededDirectlyOrThroughOthersInDeclarationOrder) {
  struct Case {
    char const* what;
    char const* let;
    char const* applied;
    Texts expected;
  };
  // The result is closed under use: for a with a = b + 1; b = 2; c = a, taking a pulls in b
  // through its value, while c is left out since it uses a and nothing uses it. In a cycle each
  // declaration is taken once, which is what ends the search.
  Case const cases[] = {
      {"through another declaration", "let a = b + 1; b = 2; c = a in 0 end", "a", {"a = b + 1", "b = 2"}},
      {"a cycle ends", "let a = b; b = a in 0 end", "a", {"a = b", "b = a"}},
      {"another member's a is not the declared one", "let a = 1 in 0 end", "p.a", {}},
      {"in declaration order, however found",
       "let b = c; c = 1; a = b; d = 4 in 0 end",
       "a + d",
       {"b = c", "c = 1", "a = b", "d = 4"}},
      {"the first declaration of a name declares it",
       "let a = 1; [a, e] = f in 0 end",
       "a + e",
       {"a = 1", "[a,e] = f"}},
      {"a call-argument tail and subscripts", "let a = 1; i = 2 in 0 end", "a(i)", {"a = 1", "i = 2"}},
      {"the structure of a field", "let s = {x = k}; k = 1 in 0 end", "s.x", {"s = {x = k}", "k = 1"}},
      {"a let of the expression binds its own names", "let a = 1 in 0 end", "let a = 2 in a end", {}},
      {"inside relative paths but not value references",
       "let a = 1; b = 2 in 0 end",
       "internal_relative_path__(2, r, a) + internal_value_ref__(p, internal_value_ref_subs_tail__(b))",
       {"a = 1"}},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.applied);
    // The collector is built from the declarations alone and then called with the expression, so
    // one collector can serve many expressions.
    EXPECT_EQ(texts(UsedLetDecls(declarations(c.let))(expr(c.applied))), c.expected) << c.what;
  }
}

TEST(UsedLetDeclsOfAStack, ResolvesEachNameInTheScopesVisibleWhereItIsUsed) {
  struct Case {
    char const* what;
    // Pushed in this order, so the last let is the innermost; the expected lists follow the same
    // order.
    std::vector<char const*> lets;
    char const* applied;
    std::vector<Texts> expected;
  };
  // For y + x with x = 1; y = x outside and x = 2 inside, the x in the expression is the inner
  // one, but the x in the value of y is looked up where y is declared. Both declarations of x are
  // therefore needed, each in its own scope.
  Case const cases[] = {
      {"an inner value uses an outer name", {"let p = 1 in 0 end", "let q = p in 0 end"}, "q", {{"p = 1"}, {"q = p"}}},
      {"the inner declaration shadows", {"let a = 1 in 0 end", "let a = 2 in 0 end"}, "a", {{}, {"a = 2"}}},
      {"an outer value cannot see inner names", {"let a = x in 0 end", "let x = 1 in 0 end"}, "a", {{"a = x"}, {}}},
      {"nor is it shadowed by them",
       {"let x = 1; y = x in 0 end", "let x = 2 in 0 end"},
       "y + x",
       {{"x = 1", "y = x"}, {"x = 2"}}},
      {"a let of the expression binds its own names", {"let a = 1 in 0 end"}, "let a = 2 in a end", {{}}},
      {"in declaration order within a scope", {"let a = 1; b = 2; c = 3 in 0 end"}, "c + a", {{"a = 1", "c = 3"}}},
      {"an empty stack", {}, "a", {}},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.applied);
    EXPECT_EQ(texts(used_let_decls(expr(c.applied), pushed(c.lets))), c.expected) << c.what;
  }
}

TEST(UsedLetDeclsOfAStack, AStackWhoseScopesDisagreeIsOutOfRange) {
  IdListValuePair const declaration = declarations("let a = 1 in 0 end").front();
  LetDeclNameStack::NameMap const a{{qdf::NbId("a"), 0}};
  // Index 1 is one past the end of a scope that holds a single declaration.
  LetDeclNameStack::NameMap const beyond{{qdf::NbId("a"), 1}};
  // The expression uses neither name, so what raises here is the difference in length: two scopes
  // of names against one of declarations. The next line has the difference the other way round.
  EXPECT_THROW(used_let_decls(expr("b"), LetDeclNameStack({a, a}, {{declaration}})), std::out_of_range);
  EXPECT_THROW(used_let_decls(expr("b"), LetDeclNameStack({}, {{declaration}})), std::out_of_range);
  // The lengths agree here, so the wrong index goes unnoticed until a lookup of a follows it.
  LetDeclNameStack const pointsBeyond({beyond}, {{declaration}});
  EXPECT_THROW(used_let_decls(expr("b + a"), pointsBeyond), std::out_of_range);
  // Nothing reads the entry while no name leads to it.
  EXPECT_EQ(texts(used_let_decls(expr("b"), pointsBeyond)), (std::vector<Texts>{{}}));
}

// One tree and one UsedLetDecls read by several threads at once give each of
// them what one thread alone gets.
TEST(UsageCollectors, SeveralThreadsShareOneTreeAndOneCollector) {
  LetExpr const let = node<LetExpr>("let a = b + k(1); b = c; c = internal_full_path__(member(1), d) in 0 end");
  Expr const e = expr(
      "if a > internal_value_ref__(q), p.s(a) + let z = c in z * y end; else internal_object_ref__(o.x) + "
      "internal_full_path__(member(2)) end");
  UsedLetDecls const collector(let.declarations());
  LetDeclNameStack const stack = pushed({"let a = b + k(1); b = c; c = internal_full_path__(member(1), d) in 0 end"});
  // Each call only reads the captured tree, collector and stack, which is what lets the threads
  // below run it at the same time.
  auto const results = [&] {
    return std::vector<Texts>{variables(e, everything), valuerefs(e, everything), fpvs(e, everything),
                              ids(e, everything),       texts(collector(e)),      texts(used_let_decls(e, stack))[0]};
  };
  std::vector<Texts> const expected = results();
  // Shows that the compared results are not trivially empty. The expression uses a, whose value
  // needs b, whose value needs c, so all three come back.
  EXPECT_EQ(expected[4], (Texts{"a = b + k(1)", "b = c", "c = internal_full_path__(member(1), d)"}));
  // Sized before any thread starts and never resized, so each thread can write its own element
  // while the others write theirs.
  std::vector<std::vector<Texts>> seen(8);
  std::vector<std::thread> threads;
  for (auto& mine : seen)
    threads.emplace_back([&] {
      // Each round overwrites the one before, so the comparison below sees the result of the last
      // round.
      for (int round = 0; round < 200; ++round) mine = results();
    });
  // The results may be read only after the joins, and destroying a thread that is still joinable
  // would end the process.
  for (std::thread& thread : threads) thread.join();
  for (auto const& mine : seen) EXPECT_EQ(mine, expected);
}

}  // namespace
}  // namespace analysis_test
