/*
 * Builds annotations and annotation blocks from short identifier and pair lists and checks their
 * text, equality and hash. The printing tests pin down where indent and step apply. The equality
 * tests set a base object against near copies, then rebuild its hash from element hashes with
 * qdf::hash_fold, so a changed seed or fold order fails here even if equality still holds.
 */
#include <gtest/gtest.h>

#include <qdf/Hash.hpp>
#include <tk/i18n.hpp>
#include <vector>
#include <veltrix/compiler/core/parser/ast/AnnotationsBlock.hpp>
#include <veltrix/compiler/core/parser/ast/MemberAnnotation.hpp>
#include <veltrix/compiler/core/parser/ast/detail/AnnotationsBlockRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/MemberAnnotationRelations.hpp>

#include "DigestHelpers.hpp"
#include "StructureHelpers.hpp"

namespace ast_test {
namespace {

TEST(MemberAnnotation, PrintsMembersAndPairs) {
  struct Case {
    MemberAnnotation annotation;
    unsigned long indent;
    char16_t const* text;
  };
  // The member count picks the form: one prints bare as x, while none or two print in brackets, as
  // [] and [x, y]. The last case has no pairs yet keeps colon and semicolon, after three blanks
  // for indent 3.
  Case const cases[] = {
      {MemberAnnotation(idents({"x"}), {pair("a", "1")}), 0, u"x : a = 1;"},
      {MemberAnnotation(idents({"x", "y"}), {pair("a", "1"), pair("b", "2")}), 0, u"[x, y] : a = 1, b = 2;"},
      {MemberAnnotation(idents({}), {pair("a", "1")}), 0, u"[] : a = 1;"},
      {MemberAnnotation(idents({"x"}), {}), 3, u"   x : ;"},
  };
  // The step of 7 leaves no trace in the expected texts, as a member annotation prints on one
  // line.
  for (auto const& c : cases) EXPECT_EQ(c.annotation.string(c.indent, 7), c.text);
}

TEST(MemberAnnotation, EqualByHashThenMembersThenPairs) {
  // Written [x] or x, in any place: one member.
  MemberAnnotation const bracketed(idents({"x"}, 4), {pair("a", "1", at(4, 9))});
  MemberAnnotation const bare(idents({"x"}), {pair("a", "1")});
  EXPECT_TRUE(equal(bracketed, bare));
  EXPECT_EQ(hash(bracketed), hash(bare));
  EXPECT_EQ(bracketed.string(0, 2), bare.string(0, 2));
  // Each list is folded on its own from seed 0, then the two results are folded together, members
  // before pairs.
  EXPECT_EQ(hash(bare),
            qdf::hash_fold(0, qdf::hash_fold(0, ident_hash("x")), qdf::hash_fold(0, hash_value(pair("a", "1")))));

  MemberAnnotation const unequal[] = {
      MemberAnnotation(idents({"y"}), {pair("a", "1")}),
      MemberAnnotation(idents({"x", "y"}), {pair("a", "1")}),
      MemberAnnotation(idents({"x"}), {pair("a", "2")}),
      MemberAnnotation(idents({"x"}), {pair("a", "1"), pair("b", "1")}),
  };
  for (auto const& other : unequal) EXPECT_FALSE(equal(bare, other)) << tk::i18n::to_string(other.string(0, 0));

  // Copies share both lists.
  MemberAnnotation const copy = bare;
  EXPECT_TRUE(copy.ids().shares(bare.ids()));
  EXPECT_TRUE(copy.attributes().shares(bare.attributes()));
}

TEST(AnnotationsBlock, PrintsClassPairsFirstThenMembersOneStepDeeper) {
  EXPECT_EQ(AnnotationsBlock({}, {}, at(1, 2)).string(2, 2), u"  annotations\n  end");
  AnnotationsBlock const block({pair("a", "1"), pair("b", "2")},
                               {MemberAnnotation(idents({"x"}), {pair("c", "3")}),
                                MemberAnnotation(idents({"y", "z"}), {pair("d", "4"), pair("e", "5")})},
                               qdf::Location());
  // With indent 2 and step 2, class pairs stand at the block's own indent and members at 2 + 2 =
  // 4. Members end in a semicolon, class pairs do not.
  EXPECT_EQ(block.string(2, 2), u"  annotations\n  a = 1\n  b = 2\n    x : c = 3;\n    [y, z] : d = 4, e = 5;\n  end");
  EXPECT_EQ(block.string(0, 3), u"annotations\na = 1\nb = 2\n   x : c = 3;\n   [y, z] : d = 4, e = 5;\nend");
}

TEST(AnnotationsBlock, EqualByHashThenBothListsInOrder) {
  std::vector<IdentValuePair> const classPairs{pair("a", "1"), pair("b", "2")};
  std::vector<MemberAnnotation> const members{MemberAnnotation(idents({"x"}), {pair("c", "3")})};
  AnnotationsBlock const block(classPairs, members, at(1, 0));
  AnnotationsBlock const moved(classPairs, members, at(8, 4));
  EXPECT_TRUE(equal(block, moved));
  EXPECT_EQ(hash(block), hash(moved));
  EXPECT_EQ(block.location(), at(1, 0));
  // Three values are folded: the class pairs' fold, the members' fold and a closing 0. An empty
  // list adds its seed, 0, which is why the empty block below expects a fold of three zeros.
  EXPECT_EQ(hash(block), qdf::hash_fold(0, qdf::hash_fold(0, hash_value(classPairs[0]), hash_value(classPairs[1])),
                                        qdf::hash_fold(0, hash(members[0])), 0));

  // The same pairs in another order make a different block, as lists compare position by position.
  AnnotationsBlock const reordered({pair("b", "2"), pair("a", "1")}, members, at(1, 0));
  EXPECT_FALSE(equal(block, reordered));
  EXPECT_FALSE(equal(block, AnnotationsBlock(classPairs, {}, at(1, 0))));
  EXPECT_FALSE(equal(block, AnnotationsBlock({classPairs[0]}, members, at(1, 0))));
  EXPECT_FALSE(
      equal(block, AnnotationsBlock(classPairs, {MemberAnnotation(idents({"x"}), {pair("c", "4")})}, at(1, 0))));
  EXPECT_EQ(hash(AnnotationsBlock({}, {}, at(3, 3))), qdf::hash_fold(0, 0, 0, 0));
}

}  // namespace
}  // namespace ast_test
