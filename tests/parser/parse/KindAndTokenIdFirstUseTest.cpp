/*
 * Runs one set of table queries on eight threads at once and requires every thread to get the same
 * answers. The gather function collects the results in an Answers value, starting at a table
 * chosen by its seed, and the test compares each thread with the first and then with one more run
 * made afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <veltrix/compiler/core/parser/parse/Kind.hpp>
#include <veltrix/compiler/core/parser/parse/TokenId.hpp>

#include "support/Together.hpp"

namespace veltrix::compiler::core {
namespace {

// Everything the one-time tables answer, gathered by one thread.
struct Answers {
  std::vector<TokenId::Value> conversions;
  std::vector<bool> reservedKeywords;
  std::vector<bool> reservedKinds;
  std::vector<Kind> lookups;
  std::vector<std::u16string> words;

  bool operator==(Answers const&) const = default;
};

// Each thread starts with a different table, so that first uses of every
// table overlap.
Answers gather(unsigned seed) {
  Answers answers;
  // With seed 3 the order is 3, 4, 0, 1, 2. Each table fills its own vectors, so the order does
  // not affect the comparison.
  for (unsigned step = 0; step < 5; ++step) {
    switch ((seed + step) % 5) {
      case 0:
        for (std::size_t k = 0; k < kind_count; ++k) {
          answers.conversions.push_back(TokenId::convert(static_cast<Kind>(k)));
        }
        break;
      case 1:
        for (int value = 257; value <= 387; ++value) {
          answers.reservedKeywords.push_back(TokenId::isReservedKeyword(static_cast<TokenId::Value>(value)));
        }
        break;
      case 2:
        for (std::size_t k = 0; k < kind_count; ++k) {
          answers.reservedKinds.push_back(is_reserved_word(static_cast<Kind>(k)));
        }
        break;
      case 3:
        for (std::size_t k = 0; k < kind_count; ++k) {
          std::u16string const image = kind_image(static_cast<Kind>(k));
          answers.lookups.push_back(reserved_word(image.data(), image.size()));
        }
        break;
      case 4:
        answers.words = reserved_words();
        break;
    }
  }
  return answers;
}

TEST(KindAndTokenIdFirstUse, EightThreadsStartingTogetherAgree) {
  std::vector<Answers> const answers = ::test_support::gathered_together(8, gather);
  // Equality alone would also hold if every thread saw an empty table, so two sizes are pinned
  // first.
  ASSERT_EQ(answers[0].words.size(), 52u);
  EXPECT_EQ(answers[0].conversions.size(), kind_count);
  for (unsigned t = 1; t < answers.size(); ++t) {
    EXPECT_EQ(answers[t], answers[0]) << "thread " << t;
  }
  // Answers handed out while the tables were first needed must match those given later.
  EXPECT_EQ(gather(0), answers[0]);
}

}  // namespace
}  // namespace veltrix::compiler::core
