/*
 * Pins the number that char_class gives to a UTF-16 code unit. Two tables list exact pairs for
 * punctuation and for control characters, two loops sweep the 128 ASCII codes, and a handful of
 * larger values cover the rest of the range. Punctuation, controls, letters and digits together
 * name the classes 0 to 37, which the final count of distinct classes relies on.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>
#include <veltrix/compiler/core/parser/parse/detail/CharClass.hpp>

namespace veltrix::compiler::core::detail {
namespace {

// Class numbers are written as numbers: the scanner's tables are indexed by
// them, so each class must keep its number, not only its name.
TEST(CharClassTable, SingleCharacterClasses) {
  struct Case {
    char16_t c;
    std::uint32_t cls;
  };
  for (auto const& [c, cls] : std::vector<Case>{
           {u'_', 3},  {u'(', 4},  {u')', 5},  {u'{', 6},  {u'}', 7},   {u'[', 8},   {u']', 9},  {u'@', 10},
           {u'+', 11}, {u'-', 12}, {u'*', 13}, {u'/', 14}, {u'\\', 15}, {u'^', 16},  {u':', 17}, {u'.', 18},
           {u'&', 19}, {u'|', 20}, {u'<', 21}, {u'>', 22}, {u'~', 23},  {u'\'', 24}, {u';', 25}, {u',', 26},
           {u'=', 28}, {u'%', 29}, {u'#', 30}, {u'!', 32}, {u'?', 33},  {u'$', 34},  {u'`', 35}, {u'"', 36},
       }) {
    EXPECT_EQ(char_class(c), cls) << "character " << static_cast<int>(c);
  }
}

TEST(CharClassTable, SpecialAndControlCharacters) {
  struct Case {
    char16_t c;
    std::uint32_t cls;
  };
  for (auto const& [c, cls] : std::vector<Case>{
           {0, 29},  // NUL reads as "%"
           {1, 0},
           {8, 0},
           {9, 31},  // TAB
           {10, 27},
           {11, 27},
           {12, 27},
           {13, 27},
           {14, 0},
           {25, 0},
           {26, 37},  // Ctrl-Z
           {27, 0},
           {31, 0},
           {32, 31},  // blank
           {127, 0},
       }) {
    EXPECT_EQ(char_class(c), cls) << "character " << static_cast<int>(c);
  }
}

TEST(CharClassTable, LettersAndDigits) {
  for (char16_t c = 0; c < 128; ++c) {
    bool const letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    bool const digit = c >= u'0' && c <= u'9';
    // Compared as booleans so that both directions are tested: a letter outside class 1 fails, and
    // so does a non-letter inside it. For example '[' lies between 'Z' and 'a' in ASCII but
    // belongs to class 8.
    EXPECT_EQ(char_class(c) == 1, letter) << "character " << static_cast<int>(c);
    EXPECT_EQ(char_class(c) == 2, digit) << "character " << static_cast<int>(c);
  }
}

TEST(CharClassTable, BeyondAsciiIsClassZero) {
  // 128 is the first value past ASCII and 0xFFFF the largest char16_t; 0xD800 is a lone surrogate
  // and 0xFEFF the byte order mark.
  for (char16_t c : {char16_t{128}, char16_t{0xA0}, char16_t{0xFF}, char16_t{0x100}, char16_t{0xD800}, char16_t{0xFEFF},
                     char16_t{0xFFFF}}) {
    EXPECT_EQ(char_class(c), 0u) << "character " << static_cast<int>(c);
  }
}

TEST(CharClassTable, EveryClassIsUsed) {
  std::set<std::uint32_t> used;
  for (char16_t c = 0; c < 128; ++c) {
    EXPECT_LT(char_class(c), char_class_count);
    used.insert(char_class(c));
  }
  // A set drops repeats, so NUL and '%', both class 29, add one entry between them.
  EXPECT_EQ(used.size(), 38u);
}

}  // namespace
}  // namespace veltrix::compiler::core::detail
