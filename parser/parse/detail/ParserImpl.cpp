#include <parser/parse/detail/VLXParser.hpp>
#include <stdexcept>
#include <veltrix/compiler/core/parser/parse/detail/ParserImpl.hpp>

namespace veltrix::compiler::core {

ParserImpl::ParserImpl(qdf::FileBuffer<char16_t, qdf::FileBufferDisplay<char16_t>> buffer)
    : lexer_(std::move(buffer)) {}

ParserImpl::ParserImpl(qdf::AsciiString const& text, qdf::FileName name) : lexer_(text, std::move(name)) {}

ParseTree ParserImpl::parse() {
  if (!parsed_) {
    parsed_ = true;
    try {
      runDriver();
    } catch (...) {
      failure_ = std::current_exception();
    }
  }
  if (failure_) std::rethrow_exception(failure_);
  return result;
}

void ParserImpl::runDriver() {
  VLXParser driver(*this);
  driver.parse();
  // Every File action stores the root before it accepts; a driver that
  // stopped without one must not pass the empty tree off as the text's.
  if (!result.isNonTerminalType(NonTerminal::FileGoal))
    throw std::logic_error("Internal error: the parse ended without a parse tree.");
}

void ParserImpl::setCurrentToken(Token const& token) {
  // Kept before the listener runs, so that a listener that throws leaves the
  // record at the token where the parse stopped.
  currentToken_ = token;
  if (tokenListener) tokenListener(currentToken_);
}

int ParserImpl::nextToken(ParseTree& value) {
  setCurrentToken(lexer_.next());
  value = ParseTree(currentToken_);
  return currentToken_.code();
}

ParseTree ParserImpl::makeNode(NonTerminal::Value code, std::vector<ParseTree> const& children) {
  return ParseTree(code, children);
}

}  // namespace veltrix::compiler::core
