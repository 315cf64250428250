#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <qdf/AsciiString.hpp>
#include <qdf/FileName.hpp>
#include <qdf/LocationException.hpp>
#include <string>
#include <string_view>
#include <veltrix/compiler/core/parser/parse/ParseTree.hpp>
#include <veltrix/compiler/core/parser/parse/Parser.hpp>
#include <veltrix/compiler/core/parser/parse/Token.hpp>
#include <veltrix/compiler/core/parser/parse/TokenId.hpp>

namespace veltrix::compiler::core::test_support {

// A tree in one line: a nonterminal as Name(child child ...); a token by its
// text when its code is one whose text varies (ID, NUMBER, strings, DUAL,
// BANG), by its code's name otherwise (so a keyword recoded to ID shows its
// text and the keyword itself its code); the empty tree as "_".
inline std::string shape(ParseTree const& tree) {
  if (tree.type() == ParseTreeData::TERMINAL) {
    Token const& token = tree.token();
    switch (token.code()) {
      case TokenId::EMPTYTOKEN:
        return "_";
      case TokenId::ID:
      case TokenId::NUMBER:
      case TokenId::STRING:
      case TokenId::STRING_LITERAL:
      case TokenId::DUAL:
      case TokenId::BANG: {
        std::u16string const text = token.text().str();
        return std::string(text.begin(), text.end());
      }
      default: {
        std::u16string_view const name = TokenId::toString(token.code());
        return std::string(name.begin(), name.end());
      }
    }
  }
  std::string text = NonTerminal::name(tree.code());
  text += '(';
  for (std::size_t i = 0; i < tree.count(); ++i) {
    if (i != 0) text += ' ';
    text += shape(tree.child(i));
  }
  return text + ')';
}

// Runs before the parse, with the parser, e.g. to set a token listener.
using ParserSetup = std::function<void(Parser&)>;

inline ParseTree parse_text(std::string_view text, std::u16string_view file = u"", ParserSetup const& setup = {}) {
  Parser parser{qdf::AsciiString(text), qdf::FileName(file)};
  if (setup) setup(parser);
  return parser.parse();
}

// The text as the only equation of a model's equations block.
inline std::string in_equations(std::string_view equation) {
  return "component M\nequations\n" + std::string(equation) + "\nend\nend\n";
}

// The shape of the items of the equations block made by in_equations.
inline std::string equation_shape(std::string_view equation) {
  ParseTree const root = parse_text(in_equations(equation));
  ParseTree const& items = root.child(1).child(4).child(2);
  std::string text;
  for (std::size_t i = 0; i < items.count(); ++i) {
    if (i != 0) text += ' ';
    text += shape(items.child(i));
  }
  return text;
}

// The diagnostic a parse stops with, and where: line and column counted from
// 1, as an editor shows them.
struct Stop {
  std::string name;
  unsigned long line;
  unsigned long column;
  friend bool operator==(Stop const&, Stop const&) = default;
  friend std::ostream& operator<<(std::ostream& out, Stop const& stop) {
    return out << stop.name << " at " << stop.line << ':' << stop.column;
  }
};

inline std::optional<qdf::LocationException> parse_failure(std::string_view text, ParserSetup const& setup = {}) {
  try {
    parse_text(text, u"", setup);
  } catch (qdf::LocationException const& failure) {
    return failure;
  }
  return std::nullopt;
}

inline Stop stop_of(qdf::LocationException const& failure) {
  qdf::LineColumn const& place = failure.location().lineColumn();
  return {failure.message().msgId().name(), place.line() + 1, place.column() + 1};
}

}  // namespace veltrix::compiler::core::test_support
