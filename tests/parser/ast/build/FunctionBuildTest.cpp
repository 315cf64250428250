#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/ast/build/BuildHelpers.hpp"

namespace {

using namespace build_test;
using NT = NonTerminal;

TEST(BuildFunctions, AFunctionFileKeepsItsMainAndLocalFunctions) {
  ParseTree const root = parse_file(sample("saturate.vlx"), u"saturate.vlx");
  VLXFunction const main = plain_builder().buildVLXFunction(root.child(children::FileGoal::main), FileSource::open);
  EXPECT_EQ(tk::i18n::to_string(main.name().string(ToStringContext())), "saturate");
  EXPECT_EQ(id_texts(main.outputs()), std::vector<std::string>{"y"});
  EXPECT_EQ(id_texts(main.inputs()), (std::vector<std::string>{"x", "lower", "upper"}));
  EXPECT_EQ(main.functionSource(), FileSource::open);
  ASSERT_EQ(main.definitionsBlocks().size(), 1u);
  ASSERT_EQ(main.definitionsBlocks()[0].items().size(), 1u);
  EXPECT_EQ(main.definitionsBlocks()[0].items()[0].id(), 0u);

  ASTBuilder::LocalFunctions const locals =
      plain_builder().buildVLXFunctions(root.child(children::FileGoal::functions), main.name(), FileSource::closed);
  ASSERT_EQ(locals.size(), 1u);
  VLXFunction const& limit = locals.at(qdf::NbId("limit"));
  EXPECT_EQ(id_texts(limit.outputs()), std::vector<std::string>{"z"});
  EXPECT_EQ(limit.functionSource(), FileSource::closed);
}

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
  EXPECT_EQ(block.items()[1].id(), 1u);
  EXPECT_EQ(block.items()[2].get<IdListValuePair>().ids().size(), 2u);
  EXPECT_TRUE(function.definitionsBlocks()[1].items().empty());
  ParseTree const empty = parse_file("function y = f()\n  definitions\n    y = 1\n  end\nend\n");
  EXPECT_TRUE(
      plain_builder().buildVLXFunction(empty.child(children::FileGoal::main), FileSource::open).inputs().empty());
}

TEST(BuildFunctions, LocalFunctionNamesAreJudgedAfterEachFunction) {
  std::string const f = "function y = f(x)\n  definitions\n    y = x\n  end\nend\n";
  std::string const m = "function y = m(x)\n  definitions\n    y = x\n  end\nend\n";
  std::string const bad_f = "function y = f(x)\n  definitions\n    y = {x, 'm^'}\n  end\nend\n";
  struct Case {
    std::string functions;
    Located expected;  // lines from the first local function's, located at its outputs
  };
  for (Case const& c : std::vector<Case>{
           {m, {"NoSameNameForLocalVLXFcn", 0, 9, u"m"}},
           {f + f + m, {"DuplicateLocalVLXFcnId", 5, 9, u"f"}},
           {f + bad_f, {"InvalidUnitLiteral", 7, 12, u"m^"}},
           {"function y = g\n  definitions\n    [~] = 1\n  end\nend\n", {"NoIdInDeclaration", 2, 5, std::nullopt}},
       }) {
    SCOPED_TRACE(c.functions);
    ParseTree const root = parse_file("component m\nend\n" + c.functions);
    Ident const mainName =
        plain_builder().buildIdent(root.child(children::FileGoal::main).child(children::Model::name));
    expect_build_diagnostic(
        [&] {
          plain_builder().buildVLXFunctions(root.child(children::FileGoal::functions), mainName, FileSource::open);
        },
        c.expected, 2);
  }
}

}  // namespace
