/*
 * Builds let declarations and field-value arrays from source text and checks the identifiers,
 * values and source positions of the resulting pairs, with lines and columns counted from 0, as
 * well as the diagnostics for malformed input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/ast/build/BuildHelpers.hpp"

namespace {

using namespace build_test;

std::vector<std::string> id_texts(IdListValuePair const& declaration) {
  std::vector<std::string> texts;
  for (OptIdent const& id : declaration.ids()) texts.push_back(tk::i18n::to_string(to_string(id)));
  return texts;
}

TEST(BuildPairs, LetDeclarationsKeepPlaceholdersInPlace) {
  LetExpr const let = build_expr("let [x, ~, y] = f(1); z = 2 in x end").get<LetExpr>();
  ASSERT_EQ(let.numOfDeclarations(), 2u);
  EXPECT_EQ(id_texts(let.declarationAt(0)), (std::vector<std::string>{"x", "~", "y"}));
  EXPECT_EQ(location(let.declarationAt(0).ids()[1]), text_at(8));
  EXPECT_EQ(text_of(let.declarationAt(0).value()), "f(1)");
  EXPECT_FALSE(let.declarationAt(0).colonEquals());
  EXPECT_EQ(id_texts(let.declarationAt(1)), std::vector<std::string>{"z"});
  EXPECT_EQ(let.declarationAt(1).location(), text_at(22));
}

// The value is built before the identifiers are checked: the third text has no identifier either,
// yet it ends with the diagnostic of its value at column 13, not with NoIdInDeclaration at column
// 5.
TEST(BuildPairs, ADeclarationOfPlaceholdersOnlyIsRefusedAfterItsValue) {
  expect_diagnostic("let [~, ~] = f(1) in 1 end", {"NoIdInDeclaration", 0, 5, std::nullopt});
  expect_diagnostic("let x = 1\n[~] = 2 in x end", {"NoIdInDeclaration", 1, 1, std::nullopt});
  expect_diagnostic("let [~, ~] = internal_object_ref__() in 1 end", {"InvalidObjectRefSyntax", 0, 13, std::nullopt});
}

TEST(BuildPairs, FieldValueArrayPairsAreLocatedAtTheirLastToken) {
  FieldValueArrayExpr const array = build_expr("{a = 1, b = c + 2}").get<FieldValueArrayExpr>();
  ASSERT_EQ(array.numPairs(), 2u);
  EXPECT_EQ(tk::i18n::to_string(array.pair(0).ident().string(ToStringContext())), "a");
  EXPECT_EQ(array.pair(0).location(), text_at(1));
  EXPECT_EQ(array.pair(0).rightLocation(), text_at(5));
  EXPECT_EQ(text_of(array.pair(1).value()), "c + 2");
  EXPECT_EQ(array.pair(1).rightLocation(), text_at(16));
  // The range runs from the name of the first pair at column 1 to the closing brace at column 17,
  // so the opening brace at column 0 lies outside it.
  EXPECT_EQ(array.range(), text_span(1, 17));
  expect_diagnostic("{a = 1, b = {x, 'm^'}}", {"InvalidUnitLiteral", 0, 16, u"m^"});
}

}  // namespace
