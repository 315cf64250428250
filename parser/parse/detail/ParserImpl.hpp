#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <qdf/AsciiString.hpp>
#include <qdf/FileBuffer.hpp>
#include <qdf/FileName.hpp>
#include <qdf/TableString.hpp>
#include <vector>
#include <veltrix/compiler/core/parser/parse/Lexer.hpp>
#include <veltrix/compiler/core/parser/parse/NonTerminal.hpp>
#include <veltrix/compiler/core/parser/parse/ParseTree.hpp>
#include <veltrix/compiler/core/parser/parse/Parser.hpp>
#include <veltrix/compiler/core/parser/parse/Token.hpp>

namespace veltrix::compiler::core {

// The record behind a Parser: it ties the lexer to the generated driver
// VLXParser (namespace veltrix::compiler::core, constructed over this record)
// and keeps the little state the grammar actions and the syntax-error hook
// read and write. The driver resets functionName, openFunctionDepth and
// inEquations at the start of every parse.
class ParserImpl {
 public:
  explicit ParserImpl(qdf::FileBuffer<char16_t, qdf::FileBufferDisplay<char16_t>> buffer);
  ParserImpl(qdf::AsciiString const& text, qdf::FileName name);

  ParserImpl(ParserImpl const&) = delete;
  ParserImpl& operator=(ParserImpl const&) = delete;

  // The FileGoal root, stored by the File actions; ParseTree() until then.
  ParseTree result;

 private:
  Lexer lexer_;
  // The last token the driver received; diagnostics not placed at a node are
  // placed here.
  Token currentToken_;

 public:
  // The name of the function definition completed last; empty when none.
  qdf::UTableString functionName;
  // Function definitions opened and not yet completed.
  std::int32_t openFunctionDepth = 0;
  // Inside an equations section: selects the equation branch of the error hook.
  bool inEquations = false;
  Parser::TokenListener tokenListener;

  // Runs the driver once and returns the result tree; a later call answers as
  // the first did (the same tree, or the same exception).
  ParseTree parse();

  Lexer& lexer() { return lexer_; }
  Token const& currentToken() const { return currentToken_; }
  // Keeps the token as the current token, then hands it to the listener
  // (when one is set).
  void setCurrentToken(Token const& token);
  // The driver's token source: the lexer's next token becomes the current
  // token and, as a one-token tree, the lookahead value; returns its code.
  int nextToken(ParseTree& value);

  // The nonterminal of `code` over exactly `children`, in order.
  static ParseTree makeNode(NonTerminal::Value code, std::vector<ParseTree> const& children);

 private:
  void runDriver();

  bool parsed_ = false;
  // Why the first parse failed; rethrown by later calls.
  std::exception_ptr failure_;
};

}  // namespace veltrix::compiler::core
