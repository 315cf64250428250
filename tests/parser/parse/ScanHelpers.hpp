#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include <veltrix/compiler/core/parser/parse/Tokenizer.hpp>

#include "parser/parse/TextHelpers.hpp"

namespace veltrix::compiler::core::test_support {

// "ID 1, WHITE 1, IEOL 0": kinds and lengths, as the tables of the scanner
// tests spell them.
inline std::string spell(std::vector<LexToken> const& tokens) {
  std::string out;
  for (auto const& token : tokens) {
    if (!out.empty()) {
      out += ", ";
    }
    out += narrow(kind_name(token.kind)) + ' ' + std::to_string(token.length);
  }
  return out;
}

inline std::string dump(State const& state) {
  char16_t buffer[State::dump_capacity];
  return narrow({buffer, state.dump(buffer)});
}

// A scanner over one text read through next() to its end.
struct Scan {
  std::vector<LexToken> tokens;
  std::vector<State> states;  // after each token
  std::unique_ptr<Tokenizer> tokenizer;

  std::string spelled() const { return spell(tokens); }
  std::string finalState() const { return dump(tokenizer->state()); }
};

// Reads `text` through setInput and next; `start`, when given, replaces the
// initial state before the first token.
inline Scan scan(std::u16string_view text, bool endOfInputEndsLine = true, State const* start = nullptr) {
  Scan result{{}, {}, std::unique_ptr<Tokenizer>(Tokenizer::create())};
  result.tokenizer->setInput(text.data(), Tokenizer::checkedLength(text.size()), endOfInputEndsLine);
  if (start != nullptr) {
    result.tokenizer->setState(*start);
  }
  for (LexToken token = result.tokenizer->next(); !(token == LexToken::INVALID_TOKEN);
       token = result.tokenizer->next()) {
    result.tokens.push_back(token);
    result.states.push_back(result.tokenizer->state());
  }
  return result;
}

}  // namespace veltrix::compiler::core::test_support
