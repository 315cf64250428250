/*
 * Builds events sections and checks how when clauses are split into branches and in what order
 * their parts are built. A parsed component supplies the events node, the builder turns it into an
 * EventBlock, and conditions and updates are compared as text. The order of building is observed
 * through diagnostics, since building stops at the first fault.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/ast/build/BuildHelpers.hpp"

namespace {

using namespace build_test;
using NT = NonTerminal;

std::vector<std::string> update_texts(kerv::core::tmpl::Expressions<IdentValuePair> const& updates) {
  std::vector<std::string> texts;
  for (IdentValuePair const& update : updates) texts.push_back(tk::i18n::to_string(update.string()));
  return texts;
}

TEST(BuildEvents, WhenClausesKeepTheirBranchesInOrder) {
  // Branches without updates and a second, empty events section are included on purpose: each must
  // give an empty list and not be dropped.
  ParseTree const root = parse_file(
      "component M\n  events\n    when a > 1\n      x = 1\n      y = 2\n    elsewhen b\n      x = 3\n"
      "    elsewhen c\n    end\n    when d\n    end\n  end\n  events\n  end\nend\n");
  EventBlock const block = plain_builder().buildEventBlock(find_node(root, NT::EventsBlock));
  EXPECT_EQ(block.location(), qdf::Location(qdf::FileName(u"M.vlx"), qdf::LineColumn(1, 2)));
  ASSERT_EQ(block.events().size(), 2u);
  WhenClause const& first = block.events()[0];
  EXPECT_EQ(text_of(first.whenBranch().predicate()), "a > 1");
  EXPECT_EQ(update_texts(first.whenBranch().body()), (std::vector<std::string>{"x = 1", "y = 2"}));
  ASSERT_EQ(first.elseWhens().size(), 2u);
  EXPECT_EQ(text_of(first.elseWhens()[0].predicate()), "b");
  EXPECT_EQ(update_texts(first.elseWhens()[0].body()), std::vector<std::string>{"x = 3"});
  EXPECT_EQ(text_of(first.elseWhens()[1].predicate()), "c");
  EXPECT_TRUE(first.elseWhens()[1].body().empty());
  EXPECT_TRUE(block.events()[1].elseWhens().empty());
  EXPECT_TRUE(block.events()[1].whenBranch().body().empty());
  EXPECT_TRUE(plain_builder().buildEventBlock(find_node(root, NT::EventsBlock, 1)).events().empty());
}

TEST(BuildEvents, EachConditionIsBuiltBeforeItsUpdates) {
  ParseTree const root = parse_file(
      "component M\n  events\n    when internal_value_ref__(1)\n      x = {1, 'm^'}\n    elsewhen {1, 'k^'}\n"
      "    end\n  end\nend\n");
  expect_build_diagnostic([&] { plain_builder().buildEventBlock(find_node(root, NT::EventsBlock)); },
                          {"InvalidValueRefSyntax", 2, 9, std::nullopt}, 0);
  ParseTree const updates = parse_file(
      "component M\n  events\n    when c\n      x = {1, 'm^'}\n    elsewhen {1, 'k^'}\n    end\n  end\nend\n");
  expect_build_diagnostic([&] { plain_builder().buildEventBlock(find_node(updates, NT::EventsBlock)); },
                          {"InvalidUnitLiteral", 3, 14, u"m^"}, 0);
}

}  // namespace
