/*
 * Pins down the Kind enumeration and the functions that describe it: names, images, categories,
 * flags, and the lookup from text to reserved word. Numbers, ranges and lists are spelled out here
 * as expected values, and many tests walk through all kinds so that an unlisted kind with a wrong
 * property fails as well. Several tests rely on kinds being numbered without gaps from 0, with the
 * reserved words at 1 to 52.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>
#include <veltrix/compiler/core/parser/parse/Kind.hpp>

#include "parser/parse/TextHelpers.hpp"

namespace veltrix::compiler::core {
namespace {

using test_support::narrow;
using test_support::text;

std::string name_of(Kind k) { return narrow(kind_name(k)); }

// The cast is unchecked, so callers must pass a number below kind_count.
Kind kind_at(std::size_t value) { return static_cast<Kind>(value); }

// Kinds in numeric order from 0 to kind_count - 1. The value no_kind lies outside this range and
// is not in the list.
std::vector<Kind> all_kinds() {
  std::vector<Kind> kinds;
  for (std::size_t k = 0; k < kind_count; ++k) {
    kinds.push_back(kind_at(k));
  }
  return kinds;
}

// Adding or removing a kind in the middle shifts every later number, so a sample behind the change
// fails. Names are those of the enumerators, with the underscore of ASSERT_ and IMPORT_, not the
// words of the language.
TEST(KindNames, NumberedAsTheScannerVocabulary) {
  struct Case {
    std::size_t value;
    std::u16string_view name;
  };
  for (auto const& c : std::vector<Case>{
           {0, u"EMPTY"},
           {1, u"FUNCTION"},
           {2, u"NESTED"},
           {23, u"DDOMAIN"},
           {47, u"INTERMEDIATES"},
           {50, u"ASSERT_"},
           {51, u"PRE"},
           {52, u"IMPORT_"},
           {53, u"ID"},
           {54, u"EEND"},
           {60, u"BANG"},
           {61, u"QUEST"},
           {76, u"DOUBLEQUOTE"},
           {82, u"LDIV"},
           {88, u"DOTLDIV"},
           {103, u"ARROW"},
           {104, u"EOL"},
           {107, u"IEOL"},
           {108, u"COMMENT"},
           {113, u"PRAGMA"},
           {114, u"DOTDOTDOT"},
           {118, u"WHITE"},
           {122, u"UNTERM_STRING_LITERAL"},
           {123, u"BADCHAR"},
           {127, u"DEEP_COM"},
       }) {
    EXPECT_EQ(text(kind_name(kind_at(c.value))), c.name) << c.value;
  }
}

TEST(KindNames, DistinctAndSameThroughBothFunctions) {
  std::set<std::u16string> names;
  for (Kind k : all_kinds()) {
    // Stops the test on null, because the insertion below builds a string from the pointer.
    ASSERT_NE(kind_name(k), nullptr) << k;
    EXPECT_FALSE(text(kind_name(k)).empty()) << k;
    EXPECT_EQ(text(kind_uname(k)), text(kind_name(k))) << k;
    // Stored as strings, so two kinds with equal text at different addresses still collapse into
    // one entry and make the final size too small.
    names.insert(kind_name(k));
  }
  EXPECT_EQ(names.size(), kind_count);
}

// FUNCTION and NESTED share one image, so an image does not always identify its kind. Images also
// drop the underscore of the enumerator: ASSERT_ gives "assert".
TEST(KindImages, FixedTexts) {
  struct Case {
    Kind kind;
    std::u16string_view image;
  };
  for (auto const& c : std::vector<Case>{
           {FUNCTION, u"function"}, {NESTED, u"function"}, {INTERMEDIATES, u"intermediates"},
           {ASSERT_, u"assert"},    {IMPORT_, u"import"},  {BANG, u"!"},
           {TRANS, u"'"},           {DOTTRANS, u".'"},     {DOUBLEQUOTE, u"\""},
           {LDIV, u"\\"},           {DOTLDIV, u".\\"},     {OR, u"|"},
           {OROR, u"||"},           {NE, u"~="},           {COLONEQUALS, u":="},
           {ARROW, u"->"},          {CPAD, u"%%"},         {PRAGMA, u"%#"},
           {DOTDOTDOT, u"..."},     {DOTDOT, u".."},
       }) {
    EXPECT_EQ(text(kind_image(c.kind)), c.image) << name_of(c.kind);
  }
}

TEST(KindImages, EmptyButNeverNullWithoutFixedText) {
  for (Kind k : {EMPTY,   ID,         EEND,      INT,     FLOAT,   STRING,  STRING_LITERAL, DUAL,
                 CNE,     EOL,        SEOL,      CEOL,    IEOL,    COMMENT, BLKSTART,       BLKCOM,
                 BLKEND,  DEEP_NEST,  DEEP_STMT, WHITE,   SEMERR,  EOLERR,  UNTERM,         UNTERM_STRING_LITERAL,
                 BADCHAR, DEEP_PAREN, FP_ERR,    RES_ERR, DEEP_COM}) {
    ASSERT_NE(kind_image(k), nullptr) << name_of(k);
    EXPECT_TRUE(text(kind_image(k)).empty()) << name_of(k);
  }
  // The null check covers kinds with a fixed text too. Callers build strings or views straight
  // from the result, as the lookup test below does, and have no null check of their own.
  for (Kind k : all_kinds()) {
    EXPECT_NE(kind_image(k), nullptr) << k;
  }
}

TEST(KindCategories, EveryKindInItsCategory) {
  // The ranges do not overlap, so the order of the checks does not matter. A number that matches
  // none is PLAIN: 114 (DOTDOTDOT) is a keyword, whereas 118 (WHITE) falls through to the last
  // line.
  auto expected = [](std::size_t k) {
    if ((k >= 1 && k <= 52) || k == 114 || k == 115) return KindCategory::KEYWORDS;
    if (k == 55 || k == 56) return KindCategory::NUMERIC;
    if (k == 57 || k == 58) return KindCategory::STRINGS;
    if (k == 60) return KindCategory::SYSTEM_COMMAND;
    if (k == 61 || (k >= 74 && k <= 77) || k == 119 || k == 120 || k >= 123) return KindCategory::ERRORS;
    if ((k >= 62 && k <= 73) || (k >= 78 && k <= 101)) return KindCategory::OPERATORS;
    if (k >= 108 && k <= 113) return KindCategory::COMMENTS;
    if (k == 121 || k == 122) return KindCategory::UNTERMINATED_STRINGS;
    return KindCategory::PLAIN;
  };
  for (std::size_t k = 0; k < kind_count; ++k) {
    EXPECT_EQ(kind_category(kind_at(k)), expected(k)) << name_of(kind_at(k));
  }
}

TEST(KindCategories, Names) {
  // The position in the list is the numeric value of the category, so this fixes the order of
  // KindCategory as well as the names.
  std::vector<std::u16string_view> const names{u"KEYWORDS",       u"OPERATORS", u"STRINGS",
                                               u"NUMERIC",        u"ERRORS",    u"UNTERMINATED_STRINGS",
                                               u"SYSTEM_COMMAND", u"PLAIN",     u"COMMENTS"};
  for (std::size_t c = 0; c < names.size(); ++c) {
    EXPECT_EQ(text(kind_category_name(static_cast<KindCategory::Value>(c))), names[c]) << c;
  }
}

// Each flag predicate, with every kind for which it holds; it must fail for
// all others.
TEST(KindFlags, EachBitSetForExactlyItsKinds) {
  struct Case {
    char const* predicate;
    bool (*test)(Kind);
    std::set<Kind> kinds;
  };
  std::vector<Case> const cases{
      {"is_implicit_eol", is_implicit_eol, {SEOL, CEOL, IEOL}},
      {"can_modify_whitespace", can_modify_whitespace, {EOL, SEOL, CEOL, IEOL, BLKSTART, BLKEND, CPAD, WHITE}},
      {"is_statement_start",
       is_statement_start,
       {FUNCTION,    NESTED,     IF,          SWITCH,    TRY,      WHILE,  FOR,         ELSE,
        ELSEIF,      WHEN,       ELSEWHEN,    LET,       IN,       CATCH,  CASE,        OTHERWISE,
        DDOMAIN,     COMPONENT,  PARAMETERS,  VARIABLES, NODES,    INPUTS, OUTPUTS,     COMPONENTS,
        DEFINITIONS, MODECHARTS, MODECHART,   MODES,     MODE,     ENTRY,  TRANSITIONS, INITIAL,
        THROUGHS,    BRANCHES,   CONNECTIONS, EQUATIONS, EQUATION, EVENTS, ANNOTATIONS, INTERMEDIATES}},
      {"is_statement_end", is_statement_end, {END, ELSE, ELSEIF, ELSEWHEN, IN, CATCH, CASE, OTHERWISE}},
      {"is_bracket_skip",
       is_bracket_skip,
       {STRING, STRING_LITERAL, DUAL, COMMENT, BLKSTART, BLKCOM, BLKEND, CPAD, PRAGMA, UNTERM, UNTERM_STRING_LITERAL}},
  };
  for (auto const& c : cases) {
    for (Kind k : all_kinds()) {
      // Comparing with set membership catches both errors: a listed kind without the flag and an
      // unlisted kind with it.
      EXPECT_EQ(c.test(k), c.kinds.count(k) == 1) << c.predicate << " " << name_of(k);
    }
  }
}

TEST(KindReservedWords, KindsFromFunctionToImport) {
  for (Kind k : all_kinds()) {
    // The reserved words form one unbroken range, 1 to 52, so a new word has to be numbered inside
    // it.
    EXPECT_EQ(is_reserved_word(k), k >= FUNCTION && k <= IMPORT_) << name_of(k);
  }
  EXPECT_TRUE(is_reserved_word(PRE));
  EXPECT_FALSE(is_reserved_word(DOTDOTDOT));  // a keyword by category, but no word
}

TEST(KindReservedWords, ListInKindOrder) {
  auto const words = reserved_words();
  // Must hold before the indexing below, which would otherwise read past a shorter list.
  ASSERT_EQ(words.size(), 52u);
  EXPECT_EQ(words[0], u"function");
  EXPECT_EQ(words[1], u"function");
  EXPECT_EQ(words[2], u"if");
  EXPECT_EQ(words[46], u"intermediates");
  EXPECT_EQ(words[50], u"pre");
  EXPECT_EQ(words.back(), u"import");
  for (std::size_t i = 0; i < words.size(); ++i) {
    // Kind 0 is EMPTY and has no word, so entry i belongs to kind i + 1: entry 46 is kind 47,
    // INTERMEDIATES. The first two entries are equal because NESTED has the text of FUNCTION.
    EXPECT_EQ(words[i], text(kind_image(kind_at(i + 1)))) << i;
  }
}

// Changing a returned list must leave the next caller's list intact, which would fail if both
// shared one table.
TEST(KindReservedWords, CallersGetTheirOwnCopy) {
  auto words = reserved_words();
  words[0] = u"changed";
  words.pop_back();
  auto const again = reserved_words();
  ASSERT_EQ(again.size(), 52u);
  EXPECT_EQ(again[0], u"function");
}

// Only the given length counts, not where the text ends: "endx" with length 3 is read as "end" and
// found, while "function" with length 3 is read as "fun" and refused. Matching is case-sensitive,
// so "If" is no word.
TEST(KindReservedWordLookup, ByTextAndLength) {
  struct Case {
    std::u16string_view text;
    std::size_t length;
    Kind expected;
  };
  for (auto const& c : std::vector<Case>{
           {u"function", 8, FUNCTION},  // never NESTED, which shares the text
           {u"if", 2, IF},
           {u"If", 2, no_kind},
           {u"End", 3, no_kind},
           {u"in", 2, IN},
           {u"end", 3, END},
           {u"pre", 3, PRE},
           {u"der", 3, DER},
           {u"import", 6, IMPORT_},
           {u"assert", 6, ASSERT_},
           {u"intermediates", 13, INTERMEDIATES},
           {u"fun", 3, no_kind},  // a prefix of a reserved word
           {u"function", 3, no_kind},
           {u"endx", 3, END},  // the length decides how much is read
           {u"iff", 2, IF},
           {u"if", 1, no_kind},
           {u"functions", 9, no_kind},
           {u"x", 1, no_kind},
           {u"ID", 2, no_kind},   // kind names are no words
           {u"...", 3, no_kind},  // nor images of other kinds
           {u"!", 1, no_kind},
           {u"", 0, no_kind},
       }) {
    EXPECT_EQ(reserved_word(c.text.data(), c.length), c.expected) << narrow(c.text) << " / " << c.length;
  }
}

TEST(KindReservedWordLookup, EveryWordFindsItsKind) {
  for (Kind k : all_kinds()) {
    // For a kind without fixed text this is an empty view, so the lookup runs with length 0 and
    // must give no_kind.
    std::u16string_view const image = kind_image(k);
    Kind const found = reserved_word(image.data(), image.size());
    if (k == NESTED) {
      EXPECT_EQ(found, FUNCTION);
    } else if (is_reserved_word(k)) {
      EXPECT_EQ(found, k) << name_of(k);
    } else {
      EXPECT_EQ(found, no_kind) << name_of(k);
    }
  }
}

TEST(KindReservedWordLookup, TooLongIsRefusedWithoutReadingTheText) {
  // The longest length looked up successfully here is 13, for "intermediates". At 14 the answer
  // must come from the length alone, since reading through the null pointer would be undefined
  // behaviour.
  EXPECT_EQ(reserved_word(nullptr, 14), no_kind);
  EXPECT_EQ(reserved_word(nullptr, 1000), no_kind);
  EXPECT_EQ(reserved_word(u"intermediatess", 14), no_kind);
  // All 32 bits are set, so the value cannot be mistaken for a real kind, whose number is below
  // kind_count.
  EXPECT_EQ(static_cast<std::uint32_t>(no_kind), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace veltrix::compiler::core
