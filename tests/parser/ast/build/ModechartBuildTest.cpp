/*
 * Builds parts of a modechart block from parsed text, from single transitions and initial sections
 * up to the whole block, and checks that source order survives. Most texts come from modechart(),
 * which wraps the given sections in a component; find_node then picks the node that goes to the
 * matching build method. Two tests put a bad unit in a condition and expect its diagnostic to come
 * out of the enclosing build call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/ast/build/BuildHelpers.hpp"

namespace {

using namespace build_test;
using NT = NonTerminal;

// A modechart m whose sections are `sections`.
ParseTree modechart(std::string const& sections) {
  return parse_file("component M\n  modecharts\n    m = modechart\n" + sections + "    end\n  end\nend\n");
}

TEST(BuildModecharts, TransitionsKeepTheChainOfModesInOrder) {
  ParseTree const root = modechart(
      "      transitions\n        A -> B : c\n        A -> B -> C : x > 1\n      end\n      transitions\n      end\n");
  TransitionsSection const section = plain_builder().buildTransitionsSection(find_node(root, NT::TransitionsSection));
  ASSERT_EQ(section.transitions().size(), 2u);
  EXPECT_EQ(id_texts(section.transitions()[0].modes()), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(text_of(section.transitions()[0].predicate()), "c");
  // A chain stays one transition with three modes; it is not split into A -> B and B -> C, so both
  // hops share the one condition.
  EXPECT_EQ(id_texts(section.transitions()[1].modes()), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(text_of(section.transitions()[1].predicate()), "x > 1");
  // The last argument picks a later match: 1 is the second transitions section, which is empty and
  // must build to an empty list.
  EXPECT_TRUE(
      plain_builder().buildTransitionsSection(find_node(root, NT::TransitionsSection, 1)).transitions().empty());
}

TEST(BuildModecharts, InitialModesKeepTheirOrder) {
  ParseTree const root = modechart("      initial\n        A : true\n        B : x < 0\n      end\n");
  InitialSection const section = plain_builder().buildInitialSection(find_node(root, NT::InitialSection));
  ASSERT_EQ(section.initialModes().size(), 2u);
  EXPECT_EQ(tk::i18n::to_string(section.initialModes()[1].id().string(ToStringContext())), "B");
  EXPECT_EQ(text_of(section.initialModes()[1].predicate()), "x < 0");
  // A stands on the second line of the sections, 3 + 1 = 4, behind eight spaces.
  EXPECT_EQ(section.initialModes()[0].id().location(), qdf::Location(qdf::FileName(u"M.vlx"), qdf::LineColumn(4, 8)));
}

TEST(BuildModecharts, ConditionsAreBuiltBeforeTheirModes) {
  ParseTree const root = modechart("      transitions\n        A -> B : {1, 'm^'}\n      end\n");
  expect_build_diagnostic([&] { plain_builder().buildTransitionsSection(find_node(root, NT::TransitionsSection)); },
                          {"InvalidUnitLiteral", 4, 21, u"m^"}, 0);
}

TEST(BuildModecharts, SectionsOfEachKindKeepTheirOrder) {
  ParseTree const root = parse_file(
      "component M\n  modecharts (Tag = 1)\n    m = modechart\n      transitions\n        A -> B -> C : c\n      end\n"
      "      modes\n        mode {A, B}\n          entry\n            x = 1\n          end\n          equations\n"
      "            y == 1\n          end\n          entry\n            x = 2\n            z = 3\n          end\n"
      "        end\n        mode C\n        end\n      end\n      initial\n        A : true\n      end\n"
      "      modes\n      end\n    end\n    n = modechart\n    end\n  end\nend\n");
  ModechartBlock const block = plain_builder().buildModechartBlock(find_node(root, NT::ModechartBlock));
  EXPECT_EQ(block.location(), qdf::Location(qdf::FileName(u"M.vlx"), qdf::LineColumn(1, 2)));
  EXPECT_EQ(block.attributes().size(), 1u);
  ASSERT_EQ(block.declarations().size(), 2u);
  EXPECT_EQ(tk::i18n::to_string(block.declarations()[0].id().string(ToStringContext())), "m");
  Modechart const& chart = block.declarations()[0].modechart();
  // A modechart is located at its keyword, not at its name: in "    m = modechart" the name is at
  // column 4 and the keyword at column 8.
  EXPECT_EQ(chart.location(), qdf::Location(qdf::FileName(u"M.vlx"), qdf::LineColumn(2, 8)));
  // The source order is transitions, modes, initial, modes. The chart groups sections by kind, so
  // only the order within one kind can be read back; the empty second modes section still counts.
  ASSERT_EQ(chart.modesSections().size(), 2u);
  ASSERT_EQ(chart.transitionsSections().size(), 1u);
  ASSERT_EQ(chart.initialSections().size(), 1u);
  EXPECT_EQ(id_texts(chart.transitionsSections()[0].transitions()[0].modes()),
            (std::vector<std::string>{"A", "B", "C"}));
  ASSERT_EQ(chart.modesSections()[0].modes().size(), 2u);
  EXPECT_TRUE(chart.modesSections()[1].modes().empty());

  Mode const& pair = chart.modesSections()[0].modes()[0];
  EXPECT_EQ(id_texts(pair.ids()), (std::vector<std::string>{"A", "B"}));
  // The mode has a real range, unlike its entry blocks, which are expected below to compare equal
  // to a default one.
  EXPECT_EQ(pair.range().begin(), qdf::Location(qdf::FileName(u"M.vlx"), qdf::LineColumn(7, 8)));
  ASSERT_EQ(pair.equationBlocks().size(), 1u);
  // The two entry blocks stand on either side of the equations and are kept apart, with one and
  // two actions, rather than merged.
  ASSERT_EQ(pair.entryBlocks().size(), 2u);
  EXPECT_EQ(pair.entryBlocks()[0].actions().size(), 1u);
  EXPECT_EQ(pair.entryBlocks()[1].actions().size(), 2u);
  EXPECT_EQ(pair.entryBlocks()[1].range(), qdf::Range());
  EXPECT_EQ(pair.entryBlocks()[0].range(), qdf::Range());
  Mode const& single = chart.modesSections()[0].modes()[1];
  // A mode written without braces still gives a list, with a single id.
  EXPECT_EQ(id_texts(single.ids()), std::vector<std::string>{"C"});
  EXPECT_TRUE(single.equationBlocks().empty());
  EXPECT_TRUE(single.entryBlocks().empty());

  // A modechart with no sections is valid and gives an empty list for each kind.
  Modechart const& empty = block.declarations()[1].modechart();
  EXPECT_TRUE(empty.modesSections().empty());
  EXPECT_TRUE(empty.transitionsSections().empty());
  EXPECT_TRUE(empty.initialSections().empty());
}

TEST(BuildModecharts, TheModechartIsBuiltBeforeItsName) {
  ParseTree const root = modechart("      initial\n        A : {1, 'm^'}\n      end\n");
  expect_build_diagnostic([&] { plain_builder().buildModechartBlock(find_node(root, NT::ModechartBlock)); },
                          {"InvalidUnitLiteral", 4, 16, u"m^"}, 0);
}

}  // namespace
