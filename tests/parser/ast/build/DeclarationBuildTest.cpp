/*
 * Builds single declaration sections of a model and checks the type, attributes, items and
 * diagnostics that come out. Each test wraps a section in a small component, parses it, picks the
 * section's node out of the parse tree and hands that node alone to the builder. Items are mostly
 * compared through their printed text, which the helpers collect in source order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/ast/build/BuildHelpers.hpp"

namespace {

using namespace build_test;
using NT = NonTerminal;

// The `nth` declaration section of the model text, built.
DeclarationBlock build_block(std::string const& text, std::size_t nth = 0) {
  ParseTree const root = parse_file(text);
  return plain_builder().buildDeclarationBlock(find_node(root, NT::ModelDeclarationBlock, nth));
}

std::string item_text(DeclarationItem const& item) { return tk::i18n::to_string(to_string(item, ToStringContext())); }

std::vector<std::string> item_texts(DeclarationBlock const& block) {
  std::vector<std::string> texts;
  for (DeclarationItem const& item : block.declarations()) texts.push_back(item_text(item));
  return texts;
}

TEST(BuildDeclarations, EachSectionKeywordGivesItsMemberType) {
  struct Case {
    char const* keyword;
    char const* item;
    MemberType::Value type;
  };
  // Each item is written just as the AST prints it, so the same string serves as source and as
  // expected text.
  for (Case const& c : std::vector<Case>{{"parameters", "p = 1", MemberType::PARAMETER},
                                         {"variables", "v = 1", MemberType::VARIABLE},
                                         {"intermediates", "w = 2", MemberType::INTERMEDIATE},
                                         {"inputs", "u", MemberType::INPUT},
                                         {"outputs", "y = 1", MemberType::OUTPUT},
                                         {"nodes", "n = lib.N", MemberType::NODE},
                                         {"components", "c = lib.C", MemberType::COMPONENT}}) {
    SCOPED_TRACE(c.keyword);
    std::string const text = std::string("component M\n  ") + c.keyword + "\n    " + c.item + "\n  end\nend\n";
    DeclarationBlock const block = build_block(text);
    EXPECT_EQ(block.type(), c.type);
    // Lines and columns count from zero: the keyword stands on the second line after two spaces,
    // hence (1, 2).
    EXPECT_EQ(block.location(), qdf::Location(qdf::FileName(u"M.vlx"), qdf::LineColumn(1, 2)));
    EXPECT_EQ(item_texts(block), std::vector<std::string>{c.item});
  }
}

TEST(BuildDeclarations, ItemsKeepTheirFormsFlagsAndOrder) {
  // Covers both assignment signs and a list of identifiers with an ignored output. The attributes
  // in parentheses belong to the block and are not counted as declarations.
  DeclarationBlock const parameters = build_block(
      "component M\n  parameters (Group = 1, Hidden = true)\n    q := 2\n    [a, ~] = f(1)\n"
      "    r = 3\n  end\nend\n");
  ASSERT_EQ(parameters.numOfAttributes(), 2u);
  EXPECT_EQ(tk::i18n::to_string(parameters.attribute(1).ident().string(ToStringContext())), "Hidden");
  ASSERT_EQ(parameters.numOfDeclarations(), 3u);
  IdListValuePair const q = id_list_value(parameters.declaration(0));
  EXPECT_TRUE(q.colonEquals());
  EXPECT_EQ(text_of(q.value()), "2");
  IdListValuePair const multi = id_list_value(parameters.declaration(1));
  EXPECT_FALSE(multi.colonEquals());
  ASSERT_EQ(multi.ids().size(), 2u);
  // The ignored output stays in the list as an entry of its own, so [a, ~] has two ids and
  // positions still match the outputs of f.
  EXPECT_EQ(tk::i18n::to_string(to_string(multi.ids()[1])), "~");
  // Printing normalises spacing: the source has a space after the comma in [a, ~], the printed
  // list has none.
  EXPECT_EQ(item_text(parameters.declaration(1)), "[a,~] = f(1)");
  EXPECT_EQ(item_texts(parameters)[2], "r = 3");

  // An input may lack a value. A bare name becomes an Ident and a name with a value an
  // IdListValuePair, so code reading items must check the kind first. The word mode, which opens a
  // mode inside a modechart, is an ordinary name here.
  DeclarationBlock const inputs = build_block("component M\n  inputs\n    u\n    v = 1\n    mode\n  end\nend\n");
  ASSERT_EQ(inputs.numOfDeclarations(), 3u);
  EXPECT_EQ(inputs.declaration(0).id(), DeclarationItem::index_of<Ident>);
  EXPECT_EQ(inputs.declaration(1).id(), DeclarationItem::index_of<IdListValuePair>);
  EXPECT_EQ(item_texts(inputs), (std::vector<std::string>{"u", "v = 1", "mode"}));

  // A section without items still yields a block and keeps its attributes.
  DeclarationBlock const empty = build_block("component M\n  variables (Tag = 1)\n  end\nend\n");
  EXPECT_EQ(empty.numOfDeclarations(), 0u);
  EXPECT_EQ(empty.numOfAttributes(), 1u);
}

TEST(BuildDeclarations, ObjectArraysKeepPlainIndicesInOrder) {
  DeclarationBlock const components =
      build_block("component M\n  components\n    c(i) = lib.C(n = i)\n    d(j, k, l) = lib.D\n  end\nend\n");
  ASSERT_EQ(components.numOfDeclarations(), 2u);
  ObjectArrayElementDecl const& c = components.declaration(0).get<ObjectArrayElementDecl>();
  EXPECT_EQ(tk::i18n::to_string(c.LHS().string()), "c(i)");
  EXPECT_EQ(text_of(c.RHS()), "lib.C(n = i)");
  ObjectArrayElementDecl const& d = components.declaration(1).get<ObjectArrayElementDecl>();
  EXPECT_EQ(tk::i18n::to_string(d.LHS().string()), "d(j,k,l)");
  // In "    d(j, k, l)" the d is at column 4, j at 6, k at 9 and l at 12, so each index keeps its
  // own position and not that of the array name.
  EXPECT_EQ(d.LHS().indices()[2].location(), qdf::Location(qdf::FileName(u"M.vlx"), qdf::LineColumn(3, 12)));
}

TEST(BuildDeclarations, LanguageRulesOfItems) {
  struct Case {
    char const* section;
    Located expected;  // lines from the section's keyword
  };
  // Expected columns include the indentation. In "    c(1) = C()" the c is at column 4 and the
  // index at 6; in the row with 'm^' the column, 14, is that of the opening quote, while the
  // reported text has no quotes.
  for (Case const& c : std::vector<Case>{
           {"components\n    c(1) = C()", {"ArrayDeclIndexExpr", 1, 6, u"1"}},
           {"components\n    c(a.b) = C()", {"ArrayDeclIndexExpr", 1, 6, u"a.b"}},
           {"nodes\n    c(i, a(2)) = C()", {"ArrayDeclIndexExpr", 1, 9, u"a(2)"}},
           {"components\n    c(i + 1) = C()", {"ArrayDeclIndexExpr", 1, 6, u"i + 1"}},
           // The indices are judged before the value is built.
           {"components\n    c(1) = internal_object_ref__()", {"ArrayDeclIndexExpr", 1, 6, u"1"}},
           {"components\n    c(i) = internal_object_ref__()", {"InvalidObjectRefSyntax", 1, 11, std::nullopt}},
           {"parameters\n    [~, ~] = f(1)", {"NoIdInDeclaration", 1, 5, std::nullopt}},
           {"variables\n    x = 1\n    [~] := 2", {"NoIdInDeclaration", 2, 5, std::nullopt}},
           // The value is built before the identifiers are judged.
           {"parameters\n    [~] = {1, 'm^'}", {"InvalidUnitLiteral", 1, 14, u"m^"}},
           {"parameters (Group = internal_value_ref__(1))\n    p = 1", {"InvalidValueRefSyntax", 0, 22, std::nullopt}},
       }) {
    SCOPED_TRACE(c.section);
    ParseTree const root = parse_file(std::string("component M\n  ") + c.section + "\n  end\nend\n");
    expect_build_diagnostic([&] { plain_builder().buildDeclarationBlock(find_node(root, NT::ModelDeclarationBlock)); },
                            c.expected, 1);
  }
}

}  // namespace
