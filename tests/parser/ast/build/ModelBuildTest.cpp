/*
 * Builds whole models from text and checks what the Model keeps: its setup function, its nested
 * conditional and loop sections, and the refusal of setup functions and annotations in places
 * where they are not allowed. The last test covers extractStructureInfo, which takes the root of
 * the parse tree instead of the main entity and gathers a summary without building the full model.
 * Expected lines and columns count from zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/ast/build/BuildHelpers.hpp"

namespace {

using namespace build_test;
using NT = NonTerminal;

// The model of the file `text`, built.
Model build_model(std::string const& text, FileSource source = FileSource::closed) {
  // The parse tree ends with this call while the Model is returned, so whatever the Model keeps of
  // the tree, such as the setup function, has to outlive root.
  ParseTree const root = parse_file(text);
  return plain_builder().buildModel(root.child(children::FileGoal::main), source);
}

TEST(BuildModel, TheSetupFunctionIsKeptAsItsParseTree) {
  Model const model =
      build_model("domain (Tag = 1) D\n  parameters\n    a = 1\n  end\n  function setup\n    a = 2;\n  end\nend\n");
  EXPECT_EQ(model.type(), ModelType::domain);
  EXPECT_EQ(model.attributes().size(), 1u);
  ASSERT_TRUE(model.hasSetupFunctionParseTree());
  EXPECT_TRUE(model.setupFunctionParseTree().isNonTerminalType(NT::NonExprStmt));
  EXPECT_EQ(model.setupFunctionParseTree().location(), qdf::Location(qdf::FileName(u"M.vlx"), qdf::LineColumn(4, 2)));
  EXPECT_FALSE(model.baseClassName());
}

TEST(BuildModel, ConditionalSectionsAndForLoopsNest) {
  Model const model = build_model(
      "component M\n  if a\n    equations\n      x == 1\n    end\n  elseif b\n    for i = 1:3\n      if c\n"
      "        parameters\n          p = i\n        end\n      end\n    end\n  elseif d\n  else\n"
      "    annotations\n      x : T = 1\n    end\n  end\n  if e\n  end\nend\n");
  // Only the two outer ifs are listed here; the "if c" inside the loop belongs to the loop's body.
  std::vector<ConditionalSection> const& conditionals = model.declarativeSections().conditionalSections();
  ASSERT_EQ(conditionals.size(), 2u);
  ConditionalSection const& first = conditionals[0];
  EXPECT_EQ(text_of(first.ifSection().predicate()), "a");
  EXPECT_EQ(first.ifSection().declarations().equationBlocks().size(), 1u);
  ASSERT_EQ(first.elseifSections().size(), 2u);
  // The branch for d has an empty body and is still kept, as the second elseif.
  EXPECT_EQ(text_of(first.elseifSections()[1].predicate()), "d");
  std::vector<ForLoop> const& loops = first.elseifSections()[0].declarations().semanticSections().forLoops();
  ASSERT_EQ(loops.size(), 1u);
  // The text is printed from the node, not copied from the source, so 1:3 comes back with spaces
  // around the colon.
  EXPECT_EQ(tk::i18n::to_string(loops[0].idValuePair().string()), "i = 1 : 3");
  ASSERT_EQ(loops[0].body().conditionalSections().size(), 1u);
  EXPECT_EQ(loops[0].body().conditionalSections()[0].ifSection().declarations().declarationBlocks().size(), 1u);
  ASSERT_TRUE(first.elseSection());
  EXPECT_EQ(first.elseSection()->declarations().annotationsBlocks().size(), 1u);
  EXPECT_TRUE(conditionals[1].elseifSections().empty());
  EXPECT_FALSE(conditionals[1].elseSection());
}

TEST(BuildModel, SetupFunctionsAndAnnotationsWhereTheyMayNotBe) {
  std::string const setup = "function setup\n  end\n";
  struct Case {
    std::string body;
    Located expected;  // lines from the model's first line
  };
  for (Case const& c : std::vector<Case>{
           {"  " + setup + "  equations\n  end\n  " + setup, {"MultipleSetupFunctions", 5, 2, std::nullopt}},
           {"  if c\n    " + setup + "  end\n", {"IllegalSetupFunction", 2, 4, std::nullopt}},
           {"  if c\n  elseif d\n    " + setup + "  end\n", {"IllegalSetupFunction", 3, 4, std::nullopt}},
           {"  if c\n  else\n    " + setup + "  end\n", {"IllegalSetupFunction", 3, 4, std::nullopt}},
           {"  for i = 1:2\n    " + setup + "  end\n", {"IllegalSetupFunction", 2, 4, std::nullopt}},
           {"  for i = 1:2\n    equations\n    end\n    annotations\n    end\n    annotations\n    end\n  end\n",
            {"AnnotationsInForLoop", 4, 4, std::nullopt}},
           // The body is built before its annotations are refused.
           {"  for i = 1:2\n    annotations\n    end\n    equations\n      {1, 'm^'}\n    end\n  end\n",
            {"InvalidUnitLiteral", 5, 10, u"m^"}},
           {"  for i = {1, 'k^'}\n    annotations\n    end\n  end\n", {"InvalidUnitLiteral", 1, 14, u"k^"}},
           // The condition, the if body, the elseifs, then the else body.
           {"  if {1, 'a^'}\n    " + setup + "  end\n", {"InvalidUnitLiteral", 1, 9, u"a^"}},
       }) {
    SCOPED_TRACE(c.body);
    ParseTree const root = parse_file("component M\n" + c.body + "end\n");
    expect_build_diagnostic(
        [&] { plain_builder().buildModel(root.child(children::FileGoal::main), FileSource::closed); }, c.expected, 0);
  }
}

TEST(BuildModel, TheStructureSummaryTakesTopLevelComponentsConnectionsAndBranches) {
  // The parameter, the variable and the equation hold expressions that would fail a full build, so
  // success here shows that those sections are passed over. The components block under the if and
  // the connections block under the for are not counted either, which leaves two components blocks
  // (c and e), one connections block and one branches block.
  ParseTree const root = parse_file(
      "import a.b\ncomponent M\n  parameters\n    p = {1, 'm^'}\n  end\n  components\n    c = lib.C\n  end\n"
      "  variables\n    v = internal_value_ref__(1)\n  end\n  equations\n    {1, 'q^'} == 1\n  end\n"
      "  connections\n    connect(a, b)\n  end\n  if c\n    components\n      d = lib.D\n    end\n  end\n"
      "  for i = 1:2\n    connections\n      connect(a, 1)\n    end\n  end\n  modecharts\n  end\n"
      "  annotations\n  end\n  components\n    e = lib.E\n  end\n  branches\n    i : a.i -> *\n  end\n"
      "  function setup\n  end\nend\n");
  ComponentStructureInfo const info = plain_builder().extractStructureInfo(root);
  ASSERT_EQ(info.numOfImports(), 1u);
  ASSERT_EQ(info.numOfDeclarationBlocks(), 2u);
  EXPECT_EQ(info.declarationBlock(0).type(), MemberType::COMPONENT);
  EXPECT_EQ(info.declarationBlock(1).type(), MemberType::COMPONENT);
  EXPECT_EQ(info.connectionBlocks().size(), 1u);
  EXPECT_EQ(info.branchBlocks().size(), 1u);

  // A script and a function file both parse but hold no model, so each is refused with the same
  // message id and no arguments.
  for (char const* text : {"x = 1;\n", "function y = f(x)\n  definitions\n    y = x\n  end\nend\n"}) {
    SCOPED_TRACE(text);
    ParseTree const other = parse_file(text);
    try {
      plain_builder().extractStructureInfo(other);
      ADD_FAILURE() << "no exception";
    } catch (qdf::MessageException const& failure) {
      EXPECT_EQ(failure.message().id(), "quadrel:veltrix:compiler:core:ast:InvalidVlxModel");
      EXPECT_TRUE(failure.message().arguments().empty());
    }
  }
}

}  // namespace
