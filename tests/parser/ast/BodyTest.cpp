/*
 * Checks how bodies, for loops and conditional sections print, which list each constructor
 * argument ends up in, and which copies share storage. The two arguments of string() are the
 * indent of the first level and the step added for each level below. Sharing is checked by
 * comparing the addresses of what the accessors return, or with NodeAccess::sameRecord.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>
#include <veltrix/compiler/core/parser/ast/ConditionalSection.hpp>
#include <veltrix/compiler/core/parser/ast/ForLoop.hpp>

#include "BodyHelpers.hpp"

namespace ast_test {
namespace {

TEST(SemanticSections, EmptyBodiesPrintNothing) {
  // An indent of 4 is asked for, and still nothing is printed: without a block there is no line to
  // indent.
  EXPECT_EQ(SemanticSections().string(4, 2), u"");
  EXPECT_EQ(DeclarativeSections({}, {}, {}, {}, {}, {}, {}, {}, {}).string(4, 2), u"");
  EXPECT_TRUE(SemanticSections().forLoops().empty());
}

TEST(SemanticSections, PrintsTheBlocksGroupedByKindEachFollowedByOneLineEnd) {
  Body body;
  // The lists are filled in a different order from the one expected in print, to show that the
  // kind of a block decides its place.
  body.equations = {equations({equation("x", "1")})};
  body.declarations = {parameters()};
  body.connections = {connections()};
  body.branches = {branches()};
  body.modecharts = {modecharts()};
  body.events = {events()};
  body.loops = {loop()};
  body.conditionals = {conditional(variable("c"))};
  body.annotations = {annotations()};
  // The expected text is put together from each block's own output, so this checks order and line
  // ends and not the text of the blocks. Conditional sections come before for loops.
  std::u16string const expected = parameters().string(4, 2) + u"\n" + branches().string(4, 2) + u"\n" +
                                  connections().string(4, 2) + u"\n" +
                                  equations({equation("x", "1")}).string(4, 2) + u"\n" + events().string(4, 2) +
                                  u"\n" + modecharts().string(4, 2) + u"\n" + conditional(variable("c")).string(4, 2) + u"\n" + loop().string(4, 2) + u"\n";
  EXPECT_EQ(body.semantic().string(4, 2), expected);
  // Annotations come after the for loops.
  EXPECT_EQ(body.declarative().string(4, 2), expected + annotations().string(4, 2) + u"\n");

  Body unordered;
  // Two blocks of one kind stay in the order of their list and are not merged under one keyword.
  unordered.equations = {equations({equation("x", "1")}), equations({equation("y", "2")})};
  unordered.declarations = {parameters("p"), parameters("q")};
  EXPECT_EQ(unordered.semantic().string(0, 2), u"parameters\n  p = 1;\nend\nparameters\n  q = 1;\nend\n"
                                               u"equations \n  x == 1;\nend\nequations \n  y == 2;\nend\n");
}

TEST(DeclarativeSections, TheNineListConstructorTakesAnnotationsSeventhAndConditionalsEighth) {
  // The lists have sizes 2, 1 and 2, and the two annotations blocks carry different names, so both
  // the length and the order of the seventh list can be checked.
  std::vector<AnnotationsBlock> const a7{annotations("a"), annotations("b")};
  std::vector<ConditionalSection> const a8{conditional(variable("c"))};
  std::vector<ForLoop> const a9{loop(), loop()};
  DeclarativeSections const body({parameters()}, {branches()}, {connections()}, {equations({})}, {events()},
                                 {modecharts(), modecharts()}, a7, a8, a9);
  ASSERT_EQ(body.annotationsBlocks().size(), 2u);
  EXPECT_EQ(body.annotationsBlocks()[1].string(0, 2), annotations("b").string(0, 2));
  // The conditional sections can be reached from the body itself as well as through its semantic
  // sections.
  ASSERT_EQ(body.conditionalSections().size(), 1u);
  EXPECT_EQ(body.semanticSections().conditionalSections().size(), 1u);
  EXPECT_EQ(body.semanticSections().forLoops().size(), 2u);
  EXPECT_EQ(body.declarationBlocks().size(), 1u);
  EXPECT_EQ(body.branchBlocks().size(), 1u);
  EXPECT_EQ(body.connectionBlocks().size(), 1u);
  EXPECT_EQ(body.equationBlocks().size(), 1u);
  EXPECT_EQ(body.eventBlocks().size(), 1u);
  EXPECT_EQ(body.modechartBlocks().size(), 2u);
}

TEST(DeclarativeSections, BodiesMadeFromOneSemanticSectionsShareItsRecord) {
  Body blocks;
  blocks.loops = {loop()};
  SemanticSections const shared = blocks.semantic();
  DeclarativeSections const first(shared, {});
  DeclarativeSections const second(shared, {annotations()});
  // forLoops() returns a reference into the record, so equal addresses mean one shared list,
  // although the two bodies differ in their annotations.
  EXPECT_EQ(&first.semanticSections().forLoops(), &second.semanticSections().forLoops());
  EXPECT_TRUE(detail::NodeAccess::sameRecord(first.semanticSections(), shared));
  DeclarativeSections const copy = second;
  EXPECT_EQ(&copy.semanticSections().forLoops(), &shared.forLoops());
}

TEST(ForLoop, PrintsItsHeaderBodyAndEnd) {
  EXPECT_EQ(loop().string(0, 2), u"for i = 1 : 3\nend");
  Body inner;
  inner.declarations = {parameters()};
  // The indent grows by 2 per level: the loop's header and end at 2, the block at 4 and its item
  // at 6.
  EXPECT_EQ(loop(inner.semantic()).string(2, 2), u"  for i = 1 : 3\n    parameters\n      p = 1;\n    end\n  end");
  Body outer;
  outer.loops = {loop(inner.semantic(), "j")};
  EXPECT_EQ(loop(outer.semantic()).string(0, 2),
            u"for i = 1 : 3\n  for j = 1 : 3\n    parameters\n      p = 1;\n    end\n  end\nend");
  ForLoop const shared = loop(inner.semantic());
  // Building a loop from another loop's parts takes over the body's record and does not clone it.
  EXPECT_TRUE(detail::NodeAccess::sameRecord(ForLoop(shared.idValuePair(), shared.body()).body(), shared.body()));
}

TEST(ConditionalSection, PrintsItsBranchesInOrderAndEnd) {
  EXPECT_EQ(conditional(variable("p")).string(0, 2), u"if p\nend");
  // A default-made if section has `time` as its predicate. A branch by itself ends with a line end
  // and prints no "end"; the conditional section adds that.
  EXPECT_EQ(IfSection().string(0, 2), u"if time\n");
  Body one;
  one.declarations = {parameters()};
  Body two;
  two.equations = {equations({equation("x", "1")})};
  // The section has a filled if, a filled elseif, an elseif with an empty body and a filled else.
  // The empty one must print its head line and nothing below it.
  ConditionalSection const section(IfSection(variable("p"), one.declarative()),
                                   {ElseifSection(variable("q"), two.declarative()),
                                    ElseifSection(variable("r"), Body().declarative())},
                                   ElseSection(one.declarative()));
  EXPECT_EQ(section.string(2, 2), u"  if p\n    parameters\n      p = 1;\n    end\n"
                                  u"  elseif q\n    equations \n      x == 1;\n    end\n"
                                  u"  elseif r\n"
                                  u"  else\n    parameters\n      p = 1;\n    end\n"
                                  u"  end");
  EXPECT_EQ(ElseSection(Body().declarative()).string(0, 2), u"else\n");
  EXPECT_EQ(ElseifSection(variable("q"), Body().declarative()).string(4, 2), u"    elseif q\n");
}

TEST(ConditionalSection, CopiesShareTheBranchBodies) {
  // Held in an optional so that the source can be destroyed in mid-test while the copy lives on.
  boost::optional<ConditionalSection> source(ConditionalSection(
      IfSection(variable("p"), Body().declarative()), {ElseifSection(variable("q"), Body().declarative())},
      ElseSection(Body().declarative())));
  ConditionalSection const copy = *source;
  // The addresses are noted while the source exists. After the reset they are compared but not
  // followed; the copy is read through its own accessors.
  DeclarativeSections const* const ifBody = &source->ifSection().declarations();
  DeclarativeSections const* const elseifBody = &source->elseifSections()[0].declarations();
  DeclarativeSections const* const elseBody = &source->elseSection()->declarations();
  EXPECT_EQ(&copy.ifSection().declarations(), ifBody);
  EXPECT_EQ(&copy.elseifSections()[0].declarations(), elseifBody);
  EXPECT_EQ(&copy.elseSection()->declarations(), elseBody);
  // With the source gone the copy must still own the bodies, at the same addresses, and still
  // print them.
  source.reset();
  EXPECT_EQ(&copy.ifSection().declarations(), ifBody);
  EXPECT_EQ(copy.string(0, 2), u"if p\nelseif q\nelse\nend");
  EXPECT_FALSE(conditional(variable("p")).elseSection());
  // A branch keeps its own copy of the body it was given.
  DeclarativeSections const given = Body().declarative();
  // Sharing starts with copies of the section: the body passed to the constructor is a separate
  // object with its own address.
  EXPECT_NE(&IfSection(variable("p"), given).declarations(), &given);
}

}  // namespace
}  // namespace ast_test
