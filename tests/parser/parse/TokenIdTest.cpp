/*
 * Pins the numbering of the parser's tokens and the tables built on it: code to name, scanner kind
 * to code, and code to keyword, model type or member type. Most tests sweep the whole code range
 * and often step just outside it, so a shifted or added enumerator shows up as a failure at a
 * definite number. The expected values are written as plain integers, which keeps them independent
 * of the enumeration they check.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <veltrix/compiler/core/parser/parse/TokenId.hpp>

#include "parser/parse/TextHelpers.hpp"

namespace veltrix::compiler::core {
namespace {

using test_support::narrow;
using test_support::text;

// Both ends are inclusive, so the range holds 386 - 258 + 1 = 129 codes. The loops below and the
// count of names depend on these two bounds.
constexpr int first_code = 258;
constexpr int last_code = 386;

// The cast lets a test pass numbers that have no enumerator, such as 257 or -1.
TokenId::Value code(int value) { return static_cast<TokenId::Value>(value); }

std::vector<Kind> all_kinds() {
  std::vector<Kind> kinds;
  // Relies on the kinds being numbered from 0 without gaps up to kind_count.
  for (std::size_t k = 0; k < kind_count; ++k) {
    kinds.push_back(static_cast<Kind>(k));
  }
  return kinds;
}

TEST(TokenIdNames, NumberedAsTheParserTokens) {
  struct Case {
    int value;
    std::u16string name;
  };
  for (auto const& c : std::vector<Case>{
           {258, u"FILE_LINE_COLUMN"},
           {259, u"EOI"},
           {261, u"EMPTYTOKEN"},
           {268, u"LDIV"},
           {280, u"CNE"},
           {285, u"NOT"},
           {301, u"ID"},
           {305, u"QUEST"},
           {306, u"BREAK"},
           {314, u"FUNCTION_TOKEN"},
           {326, u"DDOMAIN"},
           {344, u"THROUGHS"},
           {353, u"CONTINUE"},
           {354, u"EEND"},
           {355, u"NESTED"},
           {368, u"BAD_CHAR"},
           {370, u"INTERNAL_ERROR"},
           {378, u"DEEP_COM"},
           {379, u"IMPORT_"},
           {384, u"INVISIBLECOMMA"},
           {385, u"ASSERT_"},
           {386, u"VALUE"},
       }) {
    // A null name must end the test here, because text() builds a string from the pointer and
    // cannot take null.
    ASSERT_NE(TokenId::toString(code(c.value)), nullptr) << c.value;
    EXPECT_EQ(text(TokenId::toString(code(c.value))), c.name) << c.value;
  }
}

TEST(TokenIdNames, EveryCodeHasItsOwnName) {
  std::set<std::u16string> names;
  for (int value = first_code; value <= last_code; ++value) {
    ASSERT_NE(TokenId::toString(code(value)), nullptr) << value;
    names.insert(TokenId::toString(code(value)));
  }
  // The set drops duplicates, so 129 entries mean that no two codes share a name.
  EXPECT_EQ(names.size(), 129u);
}

TEST(TokenIdNames, NoNameOutsideTheCodes) {
  // 257 and 387 are the direct neighbours of the range and catch a bound that is off by one.
  for (int value : {257, 387, 0, -1, 1000}) {
    EXPECT_EQ(TokenId::toString(code(value)), nullptr) << value;
  }
}

struct Conversion {
  Kind kind;
  int code;
};

// The kinds that do not convert to the token of their own name.
std::vector<Conversion> const special_conversions{
    // their token has another name
    {EMPTY, 259},
    {INT, 302},
    {FLOAT, 302},
    {IEOL, 372},
    {SEOL, 356},
    {DOTDOT, 369},
    {FUNCTION, 314},
    {NESTED, 314},  // even though a token named NESTED exists
    {BACKQUOTE, 368},
    {DOLLAR, 368},
    {DOUBLEQUOTE, 368},
    {SHARP, 368},
    {BADCHAR, 368},
    {BLKSTART, 359},
    {BLKCOM, 359},
    {BLKEND, 359},
    {CPAD, 360},
    {FP_ERR, 364},
    // no token has their name
    {PRE, 370},
    {CEOL, 370},
    {PRAGMA, 370},
    {RES_ERR, 370},
};

TEST(TokenIdConvert, KindsWithoutATokenOfTheirName) {
  for (auto const& c : special_conversions) {
    EXPECT_EQ(TokenId::convert(c.kind), c.code) << narrow(kind_name(c.kind));
  }
}

TEST(TokenIdConvert, OtherKindsFindTheTokenOfTheirName) {
  for (auto const& c : std::vector<Conversion>{
           {EOLERR, 373},
           {WHITE, 372},
           {EOL, 356},
           {DOTDOTDOT, 358},
           {ID, 301},
           {EEND, 354},
           {IF, 316},
           {DEEP_COM, 378},
           {IMPORT_, 379},
           {ASSERT_, 385},
       }) {
    EXPECT_EQ(TokenId::convert(c.kind), c.code) << narrow(kind_name(c.kind));
  }
  // The kinds of the table above are left out, since their token bears another name or none. The
  // remaining kinds must agree in name, so a new kind with an odd conversion fails here until it
  // is added to that table.
  std::set<Kind> special;
  for (auto const& c : special_conversions) {
    special.insert(c.kind);
  }
  for (Kind k : all_kinds()) {
    if (special.count(k) == 0) {
      ASSERT_NE(TokenId::toString(TokenId::convert(k)), nullptr) << narrow(kind_name(k));
      EXPECT_EQ(text(TokenId::toString(TokenId::convert(k))), text(kind_name(k)));
    }
  }
}

TEST(TokenIdConvert, CodesNoKindReaches) {
  // 355 is the token named NESTED: it is unreached because the kind of that name converts to 314.
  std::set<int> const unreached{258, 260, 261, 355, 361, 362, 367, 375, 380, 381, 382, 383, 384, 386};
  std::set<int> reached;
  for (Kind k : all_kinds()) {
    reached.insert(TokenId::convert(k));
  }
  for (int value = first_code; value <= last_code; ++value) {
    // Both sides must agree, which checks two directions at once: a listed code may not be
    // reached, and an unlisted one must be.
    EXPECT_EQ(reached.count(value) == 1, unreached.count(value) == 0) << value;
  }
  // The loop looks only at codes inside the range. The smallest and largest elements of the
  // ordered set show that no kind converts to anything outside it.
  EXPECT_EQ(*reached.begin(), 259);
  EXPECT_EQ(*reached.rbegin(), 385);
}

TEST(TokenIdConvert, AValueOutsideTheKindsGivesInternalError) {
  for (std::uint32_t value : {128u, 129u, 255u, 0xFFFFFFFFu})
    EXPECT_EQ(TokenId::convert(static_cast<Kind>(value)), TokenId::INTERNAL_ERROR) << value;
}

TEST(TokenIdReservedKeywords, ExactlyTheKeywordCodes) {
  for (int value = first_code; value <= last_code; ++value) {
    // The block ends at 353, so EEND at 354 is not a keyword; IMPORT_ at 379 and ASSERT_ at 385
    // lie apart from it and need their own terms.
    bool const expected = (value >= 306 && value <= 353) || value == 379 || value == 385;
    EXPECT_EQ(TokenId::isReservedKeyword(code(value)), expected) << value;
  }
  for (int value : {257, 387, -1}) {
    EXPECT_FALSE(TokenId::isReservedKeyword(code(value))) << value;
  }
}

TEST(TokenIdModelType, OnlyTheModelKeywords) {
  EXPECT_EQ(ModelType::none, -1);
  // The sweep starts at 257 and stops at 387, so one code on either side of the range must also
  // give none.
  for (int value = first_code - 1; value <= last_code + 1; ++value) {
    auto const expected = value == 326 ? ModelType::domain : value == 327 ? ModelType::component : ModelType::none;
    EXPECT_EQ(TokenId::modelType(code(value)), expected) << value;
  }
  EXPECT_EQ(TokenId::modelType(TokenId::DDOMAIN), 1);
  EXPECT_EQ(TokenId::modelType(TokenId::COMPONENT), 0);
}

TEST(TokenIdMemberType, SectionKeywordsGiveTheirMemberType) {
  EXPECT_EQ(MemberType::none, -1);
  // The codes have gaps and the member types follow another order, so neither can be computed from
  // the other: 335 and 336 lie between sections yet expect -1, and 344 gives 1.
  std::map<int, int> const sections{
      {328, 2},  // PARAMETERS: PARAMETER
      {329, 0},  // VARIABLES: VARIABLE
      {330, 5},  // NODES: NODE
      {331, 3},  // INPUTS: INPUT
      {332, 4},  // OUTPUTS: OUTPUT
      {333, 6},  // COMPONENTS: COMPONENT
      {334, 8},  // INTERMEDIATES: INTERMEDIATE
      {337, 7},  // MODECHARTS: MODECHART
      {344, 1},  // THROUGHS: THROUGH
  };
  for (int value : {-1, 0, 257, 387, 1000}) {
    EXPECT_EQ(TokenId::memberType(code(value)), MemberType::none) << value;
  }
  for (int value = first_code; value <= last_code; ++value) {
    auto const found = sections.find(value);
    int const expected = found == sections.end() ? -1 : found->second;
    EXPECT_EQ(TokenId::memberType(code(value)), expected) << value;
  }
}

}  // namespace
}  // namespace veltrix::compiler::core
