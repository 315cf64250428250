#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/ast/build/BuildHelpers.hpp"

namespace {

using namespace build_test;
using NT = NonTerminal;

qdf::Location at(unsigned long line, unsigned long column) {
  return qdf::Location(qdf::FileName(u"M.vlx"), qdf::LineColumn(line, column));
}

// The first section of `code` in a component whose body is `body`, from
// line 1 of the file on.
ParseTree section(std::string const& body, NT::Value code) {
  return find_node(parse_file("component M\n" + body + "end\n"), code);
}

TEST(BuildBehaviourBlocks, EquationBlocksKeepAttributesAndItemsInOrder) {
  EquationBlock const block = plain_builder().buildEquationBlock(
      section("  equations (Tag = 1)\n    x == 1\n    assert(x > 0)\n  end\n", NT::EquationsBlock));
  EXPECT_EQ(block.location(), at(1, 2));
  ASSERT_EQ(block.attributes().size(), 1u);
  ASSERT_EQ(block.numOfEqnItems(), 2u);
  EXPECT_EQ(block.eqnItem(0).id(), 0u);
  EXPECT_EQ(block.eqnItem(1).id(), 1u);
  EXPECT_EQ(text_of(block.eqnItem(0).get<Expr>()), "x == 1");
  EquationBlock const empty =
      plain_builder().buildEquationBlock(section("  equations\n  end\n", NT::EquationsBlock));
  EXPECT_TRUE(empty.isEmpty());
  EXPECT_TRUE(empty.attributes().empty());
}

TEST(BuildBehaviourBlocks, ThroughStatementsTakeOneIdentifierAndTwoEnds) {
  BranchBlock const block = plain_builder().buildBranchBlock(section(
      "  branches\n    i : a.i -> b.i\n    i(2) : a.i -> *\n    j : internal_value_ref__(a.b) -> c(1).d\n  end\n",
      NT::BranchesBlock));
  EXPECT_EQ(block.location(), at(1, 2));
  ASSERT_EQ(block.numOfThroughs(), 3u);
  Through const& plain = block.through(0);
  EXPECT_EQ(tk::i18n::to_string(plain.lhs().ident().string(ToStringContext())), "i");
  EXPECT_FALSE(plain.lhs().subs());
  EXPECT_EQ(text_of(Expr(plain.from().get<Variable>())), "a.i");
  EXPECT_EQ(text_of(Expr(plain.to().get<Variable>())), "b.i");
  EXPECT_EQ(plain.location(), qdf::Location());

  Through const& star = block.through(1);
  ASSERT_TRUE(star.lhs().subs());
  ASSERT_EQ(star.lhs().subs()->subs().size(), 1u);
  EXPECT_EQ(tk::i18n::to_string(star.lhs().subs()->string(ToStringContext())), "(2)");
  EXPECT_EQ(star.lhs().subs()->range().begin(), at(3, 5));
  ASSERT_EQ(star.to().id(), ThroughLeaf::index_of<ImplicitReference>);
  EXPECT_EQ(star.to().get<ImplicitReference>().range().begin(), at(3, 18));

  Through const& reference = block.through(2);
  EXPECT_EQ(reference.from().id(), ThroughLeaf::index_of<ValueRef>);
  EXPECT_EQ(text_of(Expr(reference.to().get<Variable>())), "c(1).d");

  EXPECT_TRUE(plain_builder().buildBranchBlock(section("  branches\n  end\n", NT::BranchesBlock)).isEmpty());
}

TEST(BuildBehaviourBlocks, BranchVariablesAreJudgedAfterTheirEnds) {
  struct Case {
    char const* statement;
    Located expected;  // at line 0, the statement's
  };
  for (Case const& c : std::vector<Case>{
           {"x.y : a -> b", {"NoDotRefBranchVar", 0, 4, std::nullopt}},
           {"x(1).y : a -> b", {"NoDotRefBranchVar", 0, 4, std::nullopt}},
           {"x(k = 1) : a -> b", {"NoNamedArgBranchVar", 0, 4, std::nullopt}},
           {"x(1, k := 1) : a -> *", {"NoNamedArgBranchVar", 0, 4, std::nullopt}},
           {"x.y : internal_value_ref__(1) -> b", {"InvalidValueRefSyntax", 0, 10, std::nullopt}},
           {"x.y : a -> internal_value_ref__(a, 3)", {"InvalidValueRefSyntax", 0, 39, std::nullopt}},
       }) {
    SCOPED_TRACE(c.statement);
    ParseTree const block = section(std::string("  branches\n    ") + c.statement + "\n  end\n", NT::BranchesBlock);
    std::optional<qdf::LocationException> const failure =
        located_failure([&] { plain_builder().buildBranchBlock(block); });
    ASSERT_TRUE(failure) << "built without a diagnostic";
    expect_located(*failure, c.expected, 2);
  }
}

}  // namespace
