/*
 * Forwards the listener and parse calls to the ParserImpl that each constructor creates, reaching
 * it through record().
 */
#include <stdexcept>
#include <veltrix/compiler/core/parser/parse/Parser.hpp>
#include <veltrix/compiler/core/parser/parse/detail/ParserImpl.hpp>

namespace veltrix::compiler::core {

Parser::Parser(qdf::FileBuffer<char16_t, qdf::FileBufferDisplay<char16_t>> buffer)
    : impl_(std::make_unique<ParserImpl>(std::move(buffer))) {}

Parser::Parser(qdf::AsciiString const& text, qdf::FileName name)
    : impl_(std::make_unique<ParserImpl>(text, std::move(name))) {}

// Defaulted here, where ParserImpl is complete: the header only declares it, and unique_ptr needs
// the full type to delete it.
Parser::Parser(Parser&& other) noexcept = default;
Parser& Parser::operator=(Parser&& other) noexcept = default;
Parser::~Parser() = default;

void Parser::markupListener(MarkupListener const& listener) { record().lexer().markupListener(listener); }

void Parser::tokenListener(TokenListener listener) { record().tokenListener = std::move(listener); }

ParseTree Parser::parse() { return record().parse(); }

ParserImpl& Parser::record() {
  // A moved-from parser has a null impl_, so using it throws instead of dereferencing null.
  if (!impl_) throw std::logic_error("Internal error: the parser was moved from.");
  return *impl_;
}

}  // namespace veltrix::compiler::core
