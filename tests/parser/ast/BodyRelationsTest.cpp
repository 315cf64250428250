/*
 * Pins down equality and hashing of bodies and of the sections that hold them. Equality must look
 * at contents, however deep, and not at shared records, and the hash must be built from the hashes
 * of the fields in a fixed order. Some tests compare with literal numbers, so a change of hash
 * shows even where all the relations still agree with each other. Most of the sample data comes
 * from rich_body(), where one argument changes values at several depths.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <qdf/Hash.hpp>
#include <veltrix/compiler/core/parser/ast/detail/AnnotationsBlockRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ConditionalSectionRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/DeclarativeSectionsRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ElseSectionRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ElseifSectionRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ForLoopRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/IfSectionRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/SemanticSectionsRelations.hpp>

#include "BodyHelpers.hpp"

namespace ast_test {
namespace {

// Leaves the elseif list empty, so that two results can differ in the if section and the else
// section alone.
ConditionalSection with_else(IfSection const& first, boost::optional<ElseSection> const& last) {
  return ConditionalSection(first, {}, last);
}

TEST(BodyRelations, HashesOfEmptyBodiesAndSectionsAreFixed) {
  EXPECT_EQ(hash(SemanticSections()), 0x25165d0be10cb9e0u);
  EXPECT_EQ(hash(Body().declarative()), 0xaaacc24f0fcae434u);
  EXPECT_EQ(hash(IfSection()), 0x61a5a1dbcfecc70cu);
  // These two sections differ only in the else branch, absent in one and present with an empty
  // body in the other, and they hash differently.
  EXPECT_EQ(hash(with_else(IfSection(), boost::none)), 0xeae6306677d91447u);
  EXPECT_EQ(hash(with_else(IfSection(), ElseSection(Body().declarative()))), 0x07cf8ef68ec28fa4u);
}

TEST(BodyRelations, AnAbsentElseBranchIsNotAnEmptyOne) {
  ConditionalSection const absent = with_else(IfSection(), boost::none);
  ConditionalSection const empty = with_else(IfSection(), ElseSection(Body().declarative()));
  // Checked in both directions, since the side without an else may be the left or the right
  // operand.
  EXPECT_FALSE(equal(absent, empty));
  EXPECT_FALSE(equal(empty, absent));
  EXPECT_TRUE(equal(empty, with_else(IfSection(), ElseSection(Body().declarative()))));
}

TEST(BodyRelations, SeparatelyBuiltEqualBodiesAreEqualAndHashAlike) {
  DeclarativeSections const a = rich_body();
  DeclarativeSections const b = rich_body();
  // Makes sure that the equality below cannot come from both sides pointing at one record.
  EXPECT_FALSE(detail::NodeAccess::sameRecord(a.semanticSections(), b.semanticSections()));
  EXPECT_TRUE(equal(a, b));
  EXPECT_EQ(hash(a), hash(b));
  EXPECT_TRUE(equal(a.semanticSections(), b.semanticSections()));
  EXPECT_TRUE(equal(a.conditionalSections()[0], b.conditionalSections()[0]));
  EXPECT_TRUE(equal(a.semanticSections().forLoops()[0], b.semanticSections().forLoops()[0]));
  // Two branches with distinct but equal bodies.
  EXPECT_NE(&a.conditionalSections()[0].ifSection().declarations(),
            &b.conditionalSections()[0].ifSection().declarations());
  EXPECT_TRUE(equal(a.conditionalSections()[0].ifSection(), b.conditionalSections()[0].ifSection()));
}

TEST(BodyRelations, ADifferenceAnywhereMakesBodiesUnequal) {
  DeclarativeSections const base = rich_body();
  // A leaf deep inside the for loop and the conditional branches.
  EXPECT_FALSE(equal(base, rich_body("2")));
  // Keeps the declarations of `base` and leaves all other lists empty, so a match in the first
  // list must not settle the answer.
  Body other;
  other.declarations = base.declarationBlocks();
  EXPECT_FALSE(equal(base, other.declarative()));
  // Both lines reuse the very same semantic sections. Dropping the annotations alone makes the
  // bodies unequal, and putting them back makes them equal.
  EXPECT_FALSE(equal(base, DeclarativeSections(base.semanticSections(), {})));
  EXPECT_TRUE(equal(base, DeclarativeSections(base.semanticSections(), base.annotationsBlocks())));
  EXPECT_FALSE(equal(IfSection(variable("p"), Body().declarative()), IfSection(variable("q"), Body().declarative())));
  // The predicates agree here and the bodies do not; the line before has it the other way round.
  EXPECT_FALSE(equal(IfSection(variable("p"), Body().declarative()), IfSection(variable("p"), base)));
  EXPECT_FALSE(equal(ElseSection(Body().declarative()), ElseSection(base)));
  EXPECT_FALSE(equal(loop(SemanticSections(), "i"), loop(SemanticSections(), "j")));
  EXPECT_FALSE(equal(loop(SemanticSections()), loop(base.semanticSections())));
  // The elseif sections are all equal to each other, so the two lists differ in length alone, 1
  // against 2.
  ConditionalSection const one(IfSection(), {ElseifSection(variable("q"), Body().declarative())}, boost::none);
  ConditionalSection const two(IfSection(), {ElseifSection(variable("q"), Body().declarative()),
                                             ElseifSection(variable("q"), Body().declarative())},
                               boost::none);
  EXPECT_FALSE(equal(one, two));
}

TEST(BodyRelations, TheHashFoldsTheFieldsInOrder) {
  DeclarativeSections const body = rich_body();
  // The semantic sections come first and the annotations second, folded from a start value of 0.
  // Swapping the two would change the hash.
  EXPECT_EQ(hash(body), qdf::hash_fold(0, hash(body.semanticSections()), detail::Family::hashField(body.annotationsBlocks())));
  IfSection const first(variable("p"), body);
  EXPECT_EQ(hash(first), qdf::hash_fold(0, hash_value(Expr(variable("p"))), hash(body)));
  // The same predicate and body give an elseif section the hash of an if section: the kind of
  // section is not folded in.
  ElseifSection const next(variable("p"), body);
  EXPECT_EQ(hash(next), hash(first));
  ElseSection const last(body);
  // Even with a single field the hash is a fold from 0, and not the body's hash passed on as it
  // is.
  EXPECT_EQ(hash(last), qdf::hash_fold(0, hash(body)));
  // The elseif list is first folded from 0 into one word of its own. An absent else adds a word
  // with all bits set, which keeps its place in the fold.
  EXPECT_EQ(hash(ConditionalSection(first, {next}, boost::none)),
            qdf::hash_fold(0, hash(first), qdf::hash_fold(0, hash(next)), ~std::uint64_t{0}));
}

}  // namespace
}  // namespace ast_test
