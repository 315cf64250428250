#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/ast/build/BuildHelpers.hpp"

namespace {

using namespace build_test;
using NT = NonTerminal;

std::vector<std::string> id_texts(kerv::core::tmpl::Expressions<Ident> const& ids) {
  std::vector<std::string> texts;
  for (Ident const& id : ids) texts.push_back(tk::i18n::to_string(id.string(ToStringContext())));
  return texts;
}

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
  EXPECT_EQ(id_texts(section.transitions()[1].modes()), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(text_of(section.transitions()[1].predicate()), "x > 1");
  EXPECT_TRUE(
      plain_builder().buildTransitionsSection(find_node(root, NT::TransitionsSection, 1)).transitions().empty());
}

TEST(BuildModecharts, InitialModesKeepTheirOrder) {
  ParseTree const root = modechart("      initial\n        A : true\n        B : x < 0\n      end\n");
  InitialSection const section = plain_builder().buildInitialSection(find_node(root, NT::InitialSection));
  ASSERT_EQ(section.initialModes().size(), 2u);
  EXPECT_EQ(tk::i18n::to_string(section.initialModes()[1].id().string(ToStringContext())), "B");
  EXPECT_EQ(text_of(section.initialModes()[1].predicate()), "x < 0");
  EXPECT_EQ(section.initialModes()[0].id().location(), qdf::Location(qdf::FileName(u"M.vlx"), qdf::LineColumn(4, 8)));
}

TEST(BuildModecharts, ConditionsAreBuiltBeforeTheirModes) {
  ParseTree const root = modechart("      transitions\n        A -> B : {1, 'm^'}\n      end\n");
  std::optional<qdf::LocationException> const failure =
      located_failure([&] { plain_builder().buildTransitionsSection(find_node(root, NT::TransitionsSection)); });
  ASSERT_TRUE(failure);
  expect_located(*failure, {"InvalidUnitLiteral", 4, 21, u"m^"}, 0);
}

}  // namespace
