/*
 * Parses small source texts, builds them with plain_builder() and checks the function nodes, alone
 * through buildVLXFunction and inside a whole file through buildVLXFile. The first test reads the
 * built node; the second pins which diagnostic is reported when a file holds several errors.
 * Expected lines and columns count from zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/ast/build/BuildHelpers.hpp"

namespace {

using namespace build_test;
using NT = NonTerminal;

TEST(BuildFunctions, InputsAttributesAndAssertItems) {
  ParseTree const root = parse_file(
      "function [y, z] = f\n  definitions (Tag = 1)\n    y = 1\n    assert(y > 0)\n    [a, ~] = g(y)\n  end\n"
      "  definitions\n  end\nend\n");
  VLXFunction const function =
      plain_builder().buildVLXFunction(root.child(children::FileGoal::main), FileSource::closed);
  EXPECT_TRUE(function.inputs().empty());
  ASSERT_EQ(function.definitionsBlocks().size(), 2u);
  DefinitionsBlock const& block = function.definitionsBlocks()[0];
  EXPECT_EQ(block.attributes().size(), 1u);
  EXPECT_EQ(block.location(), qdf::Location(qdf::FileName(u"M.vlx"), qdf::LineColumn(1, 2)));
  ASSERT_EQ(block.items().size(), 3u);
  // Ids count from zero across the kinds of item: the assert is the second item of the block, so
  // it has id 1.
  EXPECT_EQ(block.items()[1].id(), 1u);
  // The ~ placeholder takes a place in the list, so [a, ~] = g(y) gives two ids.
  EXPECT_EQ(block.items()[2].get<IdListValuePair>().ids().size(), 2u);
  EXPECT_TRUE(function.definitionsBlocks()[1].items().empty());
  ParseTree const empty = parse_file("function y = f()\n  definitions\n    y = 1\n  end\nend\n");
  EXPECT_TRUE(
      plain_builder().buildVLXFunction(empty.child(children::FileGoal::main), FileSource::open).inputs().empty());
}

// Whole files whose main entity, a model or a function named m, holds an
// error of its own: every diagnostic of the local functions comes first.
TEST(BuildFunctions, LocalFunctionNamesAreJudgedAfterEachFunction) {
  std::string const f = "function y = f(x)\n  definitions\n    y = x\n  end\nend\n";
  std::string const m = "function y = m(x)\n  definitions\n    y = x\n  end\nend\n";
  std::string const bad_f = "function y = f(x)\n  definitions\n    y = {x, 'm^'}\n  end\nend\n";
  struct Main {
    std::string text;
    unsigned long lines;
    Located own;  // lines from the file's first
  };
  struct Case {
    std::string functions;
    Located expected;  // lines from the first local function's, located at its outputs
  };
  for (Main const& main :
       {Main{"component m < B(k = internal_value_ref__(1))\nend\n", 2, {"InvalidValueRefSyntax", 0, 20, std::nullopt}},
        Main{"function y = m\n  definitions\n    y = {1, 'z^'}\n  end\nend\n", 5, {"InvalidUnitLiteral", 2, 12, u"z^"}}}) {
    ParseTree const alone = parse_file(main.text + f);
    // With a valid f as the only local function the main entity's own error does surface, so the
    // cases below show order, not a missing check.
    expect_build_diagnostic([&] { plain_builder().buildVLXFile(alone, FileSource::open); }, main.own, 0);
    for (Case const& c : std::vector<Case>{
             {m, {"NoSameNameForLocalVLXFcn", 0, 9, u"m"}},
             {f + f + m, {"DuplicateLocalVLXFcnId", 5, 9, u"f"}},
             {f + bad_f, {"InvalidUnitLiteral", 7, 12, u"m^"}},
             {bad_f + f, {"InvalidUnitLiteral", 2, 12, u"m^"}},
             {"function y = g\n  definitions\n    [~] = 1\n  end\nend\n", {"NoIdInDeclaration", 2, 5, std::nullopt}},
         }) {
      SCOPED_TRACE(main.text + c.functions);
      ParseTree const root = parse_file(main.text + c.functions);
      expect_build_diagnostic([&] { plain_builder().buildVLXFile(root, FileSource::open); }, c.expected, main.lines);
    }
  }
}

}  // namespace
