#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>
#include <veltrix/compiler/core/parser/parse/Tokenizer.hpp>

#include "parser/parse/ScanHelpers.hpp"

// Random texts made of the characters the scanner decides on: whatever they
// are, the tokens cover the text exactly, next and tokenize agree, and a
// text tokenized in pieces that end at line starts gives the same tokens.
namespace veltrix::compiler::core {
namespace {

using test_support::narrow;
using test_support::scan;
using test_support::spell;

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::size_t below(std::size_t n) {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<std::size_t>((state_ >> 33) % n);
  }

 private:
  std::uint64_t state_;
};

// Pieces that meet at the scanner's decisions, some of them whole words.
std::u16string random_text(Random& random) {
  static std::vector<std::u16string> const pieces{
      u"a",
      u"x1",
      u"end",
      u"function",
      u"if",
      u"component",
      u"der",
      u"global",
      u"1",
      u"2.5",
      u".5",
      u"1e",
      u"3i",
      u"'",
      u"\"",
      u"''",
      u" ",
      u"\t",
      u"\n",
      u"\r",
      u"\r\n",
      u"(",
      u")",
      u"[",
      u"]",
      u"{",
      u"}",
      u";",
      u",",
      u".",
      u"...",
      u"%",
      u"%{",
      u"%}",
      u"%%",
      u"%#",
      u"!",
      u"=",
      u"~",
      u"-",
      u"+",
      u"@",
      u"*",
      u"_",
      u"\u00e9",
      u"\x1a",
      std::u16string(1, u'\0'),
      u"\x01",
      u"&",
      u"|",
      u"<",
      u">",
      u":",
      u"^",
      u"\\",
      u"$",
  };
  std::u16string text;
  std::size_t const count = random.below(40);
  for (std::size_t i = 0; i < count; ++i) {
    text += pieces[random.below(pieces.size())];
  }
  return text;
}

bool may_be_empty(Kind kind) {
  switch (kind) {
    case COMMA:
    case RES_ERR:
    case SEMERR:
    case EOLERR:
    case DEEP_PAREN:
    case IEOL:
    case SEOL:
    case CEOL:
      return true;
    default:
      return false;
  }
}

std::vector<LexToken> tokenize_whole(std::u16string const& text, State& state) {
  std::unique_ptr<Tokenizer> const tokenizer(Tokenizer::create());
  std::vector<LexToken> out(2 * text.size() + 8);
  long const count = tokenizer->tokenize(out.data(), out.size(), state, text.data(), text.size(), nullptr);
  EXPECT_GE(count, 0);
  out.resize(static_cast<std::size_t>(count < 0 ? 0 : count));
  return out;
}

// Tokenizes with little room, going on at each line start reached.
std::vector<LexToken> tokenize_in_pieces(std::u16string const& text, State& state) {
  std::unique_ptr<Tokenizer> const tokenizer(Tokenizer::create());
  std::vector<LexToken> tokens;
  std::size_t offset = 0;
  std::size_t capacity = 4;
  while (offset < text.size()) {
    std::vector<LexToken> out(capacity);
    long const count =
        tokenizer->tokenize(out.data(), capacity, state, text.data() + offset, text.size() - offset, nullptr);
    if (count < 0) {
      capacity *= 2;  // no line start within reach
      continue;
    }
    std::size_t consumed = 0;
    for (long i = 0; i < count; ++i) {
      tokens.push_back(out[static_cast<std::size_t>(i)]);
      consumed += out[static_cast<std::size_t>(i)].length;
    }
    if (static_cast<std::size_t>(count) + 3 < capacity) {
      break;  // the scanner reached the end
    }
    offset += consumed;
    capacity = 4;
  }
  return tokens;
}

TEST(ScannerProperties, RandomTexts) {
  Random random(7);
  for (int round = 0; round < 3000; ++round) {
    std::u16string const text = random_text(random);
    SCOPED_TRACE(narrow(text));

    auto const byNext = scan(text);
    std::size_t covered = 0;
    for (std::size_t i = 0; i < byNext.tokens.size(); ++i) {
      auto const& token = byNext.tokens[i];
      ASSERT_NE(token.kind, EMPTY);
      if (token.length == 0) {
        EXPECT_TRUE(may_be_empty(token.kind)) << spell({token});
      }
      covered += token.length;
      auto const& state = byNext.states[i];
      EXPECT_LE(state.parenDepth, 32);
      EXPECT_LE(state.comDepth, 7);
      EXPECT_EQ(state.flags & ~State::all_flags, 0);
    }
    // A NUL that ends the text is the only character left out.
    bool const nulEnds = !text.empty() && text.back() == 0 && covered + 1 == text.size();
    EXPECT_TRUE(covered == text.size() || nulEnds) << covered << " of " << text.size();
    EXPECT_EQ(byNext.tokenizer->next(), LexToken::INVALID_TOKEN);

    if (text.empty()) {
      continue;  // tokenize gives an empty text its line end; next does not
    }
    State whole;
    EXPECT_EQ(spell(tokenize_whole(text, whole)), byNext.spelled());
    EXPECT_EQ(whole, byNext.tokenizer->state());

    State pieces;
    EXPECT_EQ(spell(tokenize_in_pieces(text, pieces)), byNext.spelled());
    EXPECT_EQ(pieces, whole);
  }
}

// The line and column of every position, counted from the text start.
std::vector<qdf::LineColumn> counted_positions(std::u16string const& text) {
  std::vector<qdf::LineColumn> positions;
  std::size_t line = 0;
  std::size_t column = 0;
  for (std::size_t p = 0; p <= text.size(); ++p) {
    positions.emplace_back(line, column);
    if (p < text.size()) {
      bool const ends = text[p] == u'\n' || (text[p] == u'\r' && (p + 1 == text.size() || text[p + 1] != u'\n'));
      line += ends ? 1 : 0;
      column = ends ? 0 : column + 1;
    }
  }
  return positions;
}

// lineColumn against a count from the text start, at token starts in
// increasing order after the whole text is read, then at random positions.
TEST(ScannerProperties, LineColumnAgreesWithACountFromTheStart) {
  Random random(11);
  for (int round = 0; round < 300; ++round) {
    std::u16string const text = random_text(random);
    std::vector<qdf::LineColumn> const expected = counted_positions(text);
    auto result = scan(text);
    std::size_t start = 0;
    for (auto const& token : result.tokens) {
      EXPECT_EQ(result.tokenizer->lineColumn(start), expected[start]) << narrow(text) << " at " << start;
      start += token.length;
    }
    for (int i = 0; i < 20; ++i) {
      std::size_t const p = random.below(text.size() + 1);
      EXPECT_EQ(result.tokenizer->lineColumn(p), expected[p]) << narrow(text) << " at " << p;
    }
  }
}

// The same asked as the lexer asks, each token's start and end right after
// it is handed out, with a question about some earlier position now and
// then.
TEST(ScannerProperties, LineColumnBetweenTokensAgreesWithACountFromTheStart) {
  Random random(12);
  for (int round = 0; round < 300; ++round) {
    std::u16string const text = random_text(random);
    std::vector<qdf::LineColumn> const expected = counted_positions(text);
    std::unique_ptr<Tokenizer> const tokenizer(Tokenizer::create());
    tokenizer->setInput(text.data(), Tokenizer::checkedLength(text.size()), round % 2 == 0);
    std::size_t start = 0;
    for (LexToken token = tokenizer->next(); !(token == LexToken::INVALID_TOKEN); token = tokenizer->next()) {
      std::size_t const end = start + token.length;
      EXPECT_EQ(tokenizer->lineColumn(start), expected[start]) << narrow(text) << " at " << start;
      EXPECT_EQ(tokenizer->lineColumn(end), expected[end]) << narrow(text) << " at " << end;
      if (random.below(4) == 0) {
        std::size_t const p = random.below(end + 1);
        EXPECT_EQ(tokenizer->lineColumn(p), expected[p]) << narrow(text) << " at " << p;
      }
      start = end;
    }
  }
}

}  // namespace
}  // namespace veltrix::compiler::core
