/*
 * Tests the builders of a model's smaller parts: imports, the base class with its arguments, and
 * annotations blocks. Each test parses a small file, hands one node to its build method, and
 * compares printed text, flags and locations. Printing through string() lets a whole pair or
 * initializer be checked at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/ast/build/BuildHelpers.hpp"

namespace {

using namespace build_test;
using NT = NonTerminal;

// Both numbers count from zero, so at(0, 0) is the first character of the text.
qdf::Location at(unsigned long line, unsigned long column) {
  return qdf::Location(qdf::FileName(u"M.vlx"), qdf::LineColumn(line, column));
}

std::vector<std::string> pair_texts(auto const& pairs) {
  std::vector<std::string> texts;
  for (IdentValuePair const& pair : pairs) texts.push_back(tk::i18n::to_string(pair.string()));
  return texts;
}

TEST(BuildModelParts, ImportsKeepTheirNamesFormsAndOrder) {
  ParseTree const root = parse_file("import lib.b.*;\nimport a;\nimport x.y.z;\ncomponent M\nend\n");
  std::vector<ImportStmt> const imports = plain_builder().buildImports(root.child(children::FileGoal::imports));
  ASSERT_EQ(imports.size(), 3u);
  // The printed form leaves out the semicolon but keeps the wildcard, which is what makes this
  // import unqualified.
  EXPECT_EQ(tk::i18n::to_string(imports[0].string(0)), "import lib.b.*");
  EXPECT_TRUE(imports[0].isUnqualified());
  EXPECT_FALSE(imports[1].isUnqualified());
  EXPECT_EQ(imports[2].importName().string(), u"x.y.z");
  EXPECT_EQ(imports[2].location(), at(2, 0));
  EXPECT_EQ(imports[2].importName().location(), at(2, 7));

  ParseTree const none = parse_file("component M\nend\n");
  // The imports child is there even when the file has none, and it builds to an empty list.
  EXPECT_TRUE(plain_builder().buildImports(none.child(children::FileGoal::imports)).empty());
}

TEST(BuildModelParts, BaseClassesKeepNamesAndArguments) {
  struct Case {
    char const* text;
    char const* printed;
    std::vector<bool> colonEquals;
  };
  // The flags tell = from := for each argument in turn. Empty parentheses leave no trace: a.b.C()
  // prints as a.b.C, with no arguments.
  for (Case const& c : std::vector<Case>{
           {"lib.B(k = 2, g := 3)", "lib.B(k = 2, g := 3)", {false, true}}, {"B", "B", {}}, {"a.b.C()", "a.b.C", {}}}) {
    SCOPED_TRACE(c.text);
    ParseTree const root = parse_file(std::string("component M < ") + c.text + "\nend\n");
    ClassInitializer const base = plain_builder().buildClassInitializer(find_node(root, NT::Baseclass));
    EXPECT_EQ(tk::i18n::to_string(base.string()), c.printed);
    ASSERT_EQ(base.args().size(), c.colonEquals.size());
    for (std::size_t i = 0; i < c.colonEquals.size(); ++i) EXPECT_EQ(base.args()[i].colonEquals(), c.colonEquals[i]);
    // "component M < " is 14 characters long, so the name starts at column 14 in each case.
    EXPECT_EQ(base.name().location(), at(0, 14));
  }
  ParseTree const bad = parse_file("component M < B(k = internal_value_ref__(1))\nend\n");
  // The location is that of the argument's value, at column 20, not of the argument's name at
  // column 16.
  expect_build_diagnostic([&] { plain_builder().buildClassInitializer(find_node(bad, NT::Baseclass)); },
                          {"InvalidValueRefSyntax", 0, 20, std::nullopt}, 0);
}

TEST(BuildModelParts, AnnotationsSplitBlockPairsFromMemberAnnotations) {
  ParseTree const root = parse_file(
      "component M\n  annotations\n    Icon = 'a.svg', Size = 2\n    x : Hidden = true\n"
      "    [y, z] : Group = 'g', Tag = 1\n    Color = 3\n  end\nend\n");
  AnnotationsBlock const block = plain_builder().buildAnnotationsBlock(find_node(root, NT::AnnotationsBlock));
  EXPECT_EQ(block.location(), at(1, 2));
  // Pairs without a member in front belong to the block. They form one flat list across lines, so
  // Color follows Size although two member annotations stand between them.
  EXPECT_EQ(pair_texts(block.classAnnotations()),
            (std::vector<std::string>{"Icon = 'a.svg'", "Size = 2", "Color = 3"}));
  ASSERT_EQ(block.annotations().size(), 2u);
  EXPECT_EQ(id_texts(block.annotations()[0].ids()), std::vector<std::string>{"x"});
  EXPECT_EQ(pair_texts(block.annotations()[0].attributes()), std::vector<std::string>{"Hidden = true"});
  // Members listed in brackets share one annotation and its attributes; they are not split into
  // one entry each.
  EXPECT_EQ(id_texts(block.annotations()[1].ids()), (std::vector<std::string>{"y", "z"}));
  EXPECT_EQ(pair_texts(block.annotations()[1].attributes()), (std::vector<std::string>{"Group = 'g'", "Tag = 1"}));
  // A pair is located at its last token.
  EXPECT_EQ(block.classAnnotations()[1].rightLocation(), at(2, 27));

  ParseTree const empty = parse_file("component M\n  annotations\n  end\nend\n");
  AnnotationsBlock const none = plain_builder().buildAnnotationsBlock(find_node(empty, NT::AnnotationsBlock));
  EXPECT_TRUE(none.classAnnotations().empty());
  EXPECT_TRUE(none.annotations().empty());
}

}  // namespace
