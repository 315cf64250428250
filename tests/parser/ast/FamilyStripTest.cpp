/*
 * Checks that stripping annotations changes only the value it is given. Records shared with other
 * holders are replaced by new ones, and the other holders keep their ranges and cached hashes.
 * Nodes cache their hash in a word that is 0 until hash_value or == fills it, so the tests read
 * this word to see which record was replaced and which operation took a hash. The last tests share
 * one tree among threads and walk a very deep one.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>
#include <veltrix/compiler/core/parser/ast/Family.hpp>

#include "AstHelpers.hpp"

namespace ast_test {
namespace {

OpExpr const& op_of(Expr const& e) { return e.get<OpExpr>(); }

// Reads the cached word without computing anything; 0 means that no hash has been taken yet.
std::uint64_t cached(OpExpr const& op) { return detail::NodeAccess::hashWord(op).load(); }

std::uint64_t literal_word(Expr const& sum, std::size_t operand) {
  // Field 1 of an operator is its operand list, after the type at field 0.
  auto const& operands = std::get<1>(detail::NodeAccess::fields(op_of(sum)));
  return detail::NodeAccess::hashWord(operands[operand].get<NumberLiteral>()).load();
}

Expr sum_of(char const* a, char const* b) { return OpExpr(OpExprType::ADD, number(a), number(b), qdf::Range()); }

TEST(FamilyStrip, SharedRecordStaysWithTheOtherHolder) {
  Expr const kept = sum_of("1", "2");
  Expr stripped = kept;
  // The hash must be taken before stripping: it fills the cached words of the shared records, so
  // that a lost or overwritten word can be noticed afterwards.
  std::uint64_t const h = hash_value(kept);
  std::uint64_t const before = cached(op_of(kept));
  ASSERT_TRUE(detail::NodeAccess::sameRecord(op_of(kept), op_of(stripped)));

  strip_annotation_inplace(stripped);

  EXPECT_FALSE(detail::NodeAccess::sameRecord(op_of(kept), op_of(stripped)));
  EXPECT_EQ(cached(op_of(kept)), before);
  EXPECT_NE(before, 0u);
  // The new record starts without a cached hash, and the next check shows that the literals below
  // it were replaced too.
  EXPECT_EQ(cached(op_of(stripped)), 0u);
  EXPECT_EQ(literal_word(stripped, 0), 0u);
  EXPECT_NE(literal_word(kept, 0), 0u);
  // stripped has let go of the old record, so kept is its only holder.
  EXPECT_EQ(detail::NodeAccess::useCount(op_of(kept)), 1u);
  EXPECT_EQ(compare(kept, stripped), 0);
  EXPECT_TRUE(kept == stripped);
  // Ranges are not part of the hash, so computing it anew on the stripped tree gives the old
  // value.
  EXPECT_EQ(hash_value(stripped), h);
}

TEST(FamilyStrip, ThroughHandlesAndSubscripts) {
  ExprHandle const first(sum_of("1", "2"));
  ExprHandle second = first;
  // Called only to fill the cached words, which the check after stripping expects to find
  // untouched in first.
  static_cast<void>(hash_value(first));
  strip_annotation_inplace(second);
  EXPECT_FALSE(second.shares(first));
  EXPECT_NE(cached(op_of(first.get())), 0u);
  EXPECT_TRUE(first == second);

  Subscript colonSub(Subscript::COLON, at(4, 4));
  strip_annotation_inplace(colonSub);
  // A colon has no expression to strip; its location is its annotation and goes back to the
  // default.
  EXPECT_EQ(colonSub.location(), qdf::Location());

  Subscript const original(number("3"));
  Subscript copy = original;
  strip_annotation_inplace(copy);
  // The subscripts are equal by value, as the next line shows, so this tells that the copy now
  // refers to an expression of its own.
  EXPECT_NE(copy.expr(), original.expr());
  EXPECT_TRUE(copy == original);
}

TEST(FamilyStrip, EqualIgnoreAnnotationTouchesNoHash) {
  Expr const a = sum_of("1", "2");
  Expr const b = sum_of("1", "2");
  EXPECT_TRUE(equal_ignore_annotation(a, b));
  EXPECT_FALSE(equal_ignore_annotation(a, sum_of("1", "3")));
  // Still 0 after two comparisons, one equal and one unequal: equal_ignore_annotation compares the
  // trees without taking hashes.
  EXPECT_EQ(cached(op_of(a)), 0u);
  EXPECT_EQ(literal_word(a, 0), 0u);
  EXPECT_EQ(literal_word(b, 1), 0u);
  // Equality takes the literals' hashes on its way.
  EXPECT_TRUE(a == b);
  EXPECT_NE(literal_word(a, 0), 0u);
  EXPECT_NE(literal_word(b, 1), 0u);
}

TEST(FamilyStrip, ManyThreadsAgreeOnOneTree) {
  std::vector<Expr> terms;
  for (int i = 0; i < 200; ++i) terms.push_back(sum_of("1", i % 2 ? "2" : "3"));
  // shared and twin are separate matrices over the same term records, so the threads meet on the
  // same cached words through both trees.
  Expr const shared = MatrixExpr({terms}, qdf::Range());
  Expr const twin = MatrixExpr({terms}, qdf::Range());
  std::vector<std::uint64_t> hashes(8);
  // Elements are int because std::vector<bool> packs its elements into shared words, and threads
  // writing neighbouring ones would race.
  std::vector<int> equal(8);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < hashes.size(); ++t)
    threads.emplace_back([&, t] {
      // No hash was taken before the threads started, so they compete to be the first to fill each
      // word and must still agree.
      hashes[t] = hash_value(shared);
      equal[t] = shared == twin && compare(shared, twin) == 0;
    });
  for (auto& thread : threads) thread.join();
  for (std::size_t t = 0; t < hashes.size(); ++t) {
    EXPECT_EQ(hashes[t], hashes[0]);
    EXPECT_TRUE(equal[t]);
  }
}

TEST(FamilyStrip, ALeadingPathBecomesANewListOfItsOwnComponents) {
  IdSubsPath none;
  strip_annotation_inplace(none);
  // Default-constructed paths share one common state, and stripping leaves it so.
  EXPECT_TRUE(none.shares(IdSubsPath()));
  std::vector<IdParenSubs> const nothing;
  IdSubsPath empty(nothing.begin(), nothing.end());
  // A path built from an empty range has a list of its own; stripping turns it into the common
  // empty path.
  ASSERT_FALSE(empty.shares(IdSubsPath()));
  strip_annotation_inplace(empty);
  EXPECT_TRUE(empty.shares(IdSubsPath()));

  IdParenSubs const component(
      Ident(qdf::NbId("a"), span(1, 2, 1)),
      ParenSubs({Subscript(number("1")), Subscript(Subscript::COLON, at(1, 4))}, span(1, 3, 5)));
  IdSubsPath const kept{component};
  IdSubsPath stripped = kept;
  // Also fills the cached word of component, which must still hold h after the copy of its path is
  // stripped.
  std::uint64_t const h = hash_value(component);
  strip_annotation_inplace(stripped);
  EXPECT_FALSE(stripped.shares(kept));
  EXPECT_FALSE(detail::NodeAccess::sameRecord(stripped[0], component));
  EXPECT_EQ(detail::NodeAccess::hashWord(stripped[0]).load(), 0u);
  EXPECT_EQ(detail::NodeAccess::hashWord(component).load(), h);
  // Stripping reaches the colon two levels below the path, while component keeps its location (1,
  // 4).
  EXPECT_EQ(stripped[0].subs()->subs()[1].location(), qdf::Location());
  EXPECT_EQ(component.subs()->subs()[1].location(), at(1, 4));
  // The range of the identifier survives: stripping does not clear it.
  EXPECT_EQ(stripped[0].ident().range(), span(1, 2, 1));
  EXPECT_TRUE(equal_ignore_annotation(stripped[0], component));
  EXPECT_EQ(hash_value(stripped[0]), h);
}

// A sum of 10,000 terms nests 10,000 deep; every relation walks it on the
// default stack, in every build.
constexpr unsigned long deep_terms = 10000;

TEST(FamilyDeepTree, SumOfTenThousandTerms) {
  auto const sum = [] {
    Expr e = variable("t");
    // Each round makes the tree so far the left operand of a new sum, so the depth grows by one
    // per term.
    for (unsigned long i = 0; i < deep_terms; ++i) e = OpExpr(OpExprType::ADD, e, number("1"), qdf::Range());
    return e;
  };
  Expr a = sum();
  Expr b = sum();
  EXPECT_TRUE(equal_ignore_annotation(a, b));
  EXPECT_TRUE(a == b);
  EXPECT_EQ(compare(a, b), 0);
  EXPECT_EQ(hash_value(a), hash_value(b));
  unsigned long calls = 0;
  qdf::DigestSink sink = [&calls](char const*, unsigned long) { ++calls; };
  incorporate_data(sink, a);
  // The innermost variable writes 2 calls, its index and its name. Each term adds 4: two for the
  // number literal and two for the operator itself. For 10,000 terms this makes 40,002.
  EXPECT_EQ(calls, 2 + deep_terms * 4);
  strip_annotation_inplace(b);
  EXPECT_TRUE(a == b);
  // Both chains are released in one go at the end of the test, which must
  // not recurse once per term either.
}

}  // namespace
}  // namespace ast_test
