#include <algorithm>
#include <iterator>
#include <parser/parse/detail/VLXParser.hpp>
#include <qdf/LocationException.hpp>
#include <span>
#include <string>
#include <veltrix/compiler/core/parser/parse/Kind.hpp>
#include <veltrix/compiler/core/parser/parse/ParseDiagnostics.hpp>
#include <veltrix/compiler/core/parser/parse/Token.hpp>
#include <veltrix/compiler/core/parser/parse/TokenId.hpp>
#include <veltrix/compiler/core/parser/parse/detail/GrammarActions.hpp>
#include <veltrix/compiler/core/parser/parse/detail/ParserImpl.hpp>

namespace veltrix::compiler::core {

namespace {

namespace diag = quadrel::veltrix::compiler::core::parse;

// What the hook judges: the record, whose current token is the one the
// driver could not take, and the driver's own message.
struct SyntaxError {
  ParserImpl& impl;
  std::string const& message;

  Token const& token() const { return impl.currentToken(); }
};

// The diagnostic for an error, located at the current token unless it says
// otherwise.
using Answer = qdf::LocationException (*)(SyntaxError const&);

template <class Diagnostic>
qdf::LocationException plain(SyntaxError const& error) {
  return grammar::diagnosticAt<Diagnostic>(grammar::currentLocation(error.impl));
}

template <class Diagnostic>
qdf::LocationException withTokenText(SyntaxError const& error) {
  qdf::UTableString const& text = error.token().text();
  return grammar::diagnosticAt<Diagnostic>(grammar::currentLocation(error.impl),
                                           text.empty() ? std::u16string(u"????") : text.str());
}

qdf::LocationException withDriverMessage(SyntaxError const& error) {
  return grammar::diagnosticAt<diag::BisonSyntaxError>(grammar::currentLocation(error.impl), error.message);
}

qdf::LocationException functionKeyword(SyntaxError const& error) {
  if (error.impl.openFunctionDepth == 0) return plain<diag::IllegalFunctionDefinition>(error);
  return plain<diag::FunctionDef>(error);
}

// A separator the statement cannot take ended it too early; inside an open
// bracket the bracket is the likelier fault.
qdf::LocationException separator(SyntaxError const& error) {
  if (error.impl.lexer().areParensUnbalanced()) return plain<diag::UnbalancedParens>(error);
  return plain<diag::UnexpectedSep>(error);
}

// The codes first to last are answered by `answer`.
struct Row {
  TokenId::Value first;
  TokenId::Value last;
  Answer answer;
};

// The rows of one context, and the answer for every code they leave out.
struct Mapping {
  std::span<Row const> rows;
  Answer otherwise;

  qdf::LocationException answer(SyntaxError const& error) const {
    TokenId::Value const code = error.token().code();
    auto const row = std::ranges::find_if(rows, [code](Row const& r) { return r.first <= code && code <= r.last; });
    return (row != rows.end() ? row->answer : otherwise)(error);
  }
};

// Reserved keywords outside equations: a keyword where no keyword of its
// kind may stand.
Mapping const& keywordsOutsideEquations() {
  static constexpr Row rows[] = {
      {TokenId::FUNCTION_TOKEN, TokenId::FUNCTION_TOKEN, functionKeyword},
      {TokenId::DDOMAIN, TokenId::COMPONENT, plain<diag::IllegalModelDefinition>},
      {TokenId::EQUATIONS, TokenId::EQUATION, plain<diag::IllegalEquationDefinition>},
  };
  static Mapping const mapping{rows, withTokenText<diag::IllegalReservedKeywordUsage>};
  return mapping;
}

// Other tokens outside equations, the scanner's error markers among them.
Mapping const& tokensOutsideEquations() {
  static constexpr Row rows[] = {
      {TokenId::LB, TokenId::RC, plain<diag::ImproperGrouping>},
      {TokenId::SEMERR, TokenId::SEMERR, plain<diag::ImproperGrouping>},
      {TokenId::EQUALS, TokenId::EQUALS, plain<diag::InvalidLhsOfAssignment>},
      {TokenId::COMMA, TokenId::SEMI, separator},
      {TokenId::EOL, TokenId::EOL, separator},
      {TokenId::ID, TokenId::STRING_LITERAL, plain<diag::MissingOperator>},
      {TokenId::UNTERM, TokenId::UNTERM, plain<diag::UnterminatedString>},
      {TokenId::UNTERM_STRING_LITERAL, TokenId::UNTERM_STRING_LITERAL, plain<diag::UnterminatedStringLiteral>},
      {TokenId::INCOMPLETE_COMMENT, TokenId::INCOMPLETE_COMMENT, plain<diag::UnterminatedBlockComment>},
      {TokenId::BAD_CHAR, TokenId::BAD_CHAR, plain<diag::IllegalCharacter>},
      {TokenId::DEEP_PAREN, TokenId::DEEP_PAREN, plain<diag::ParenthesisDepth>},
      {TokenId::EOLERR, TokenId::EOLERR, plain<diag::UnbalancedParens>},
      {TokenId::DEEP_NEST, TokenId::DEEP_NEST, plain<diag::DeepNestFcns>},
      {TokenId::DEEP_STMT, TokenId::DEEP_STMT, plain<diag::DeepStatements>},
      {TokenId::DEEP_COM, TokenId::DEEP_COM, plain<diag::DeepBlockComments>},
  };
  static Mapping const mapping{rows, withDriverMessage};
  return mapping;
}

// Inside equations keywords have no rows of their own: the driver's message
// names them, except the constructs that only statements have.
Mapping const& tokensInsideEquations() {
  static constexpr Row rows[] = {
      {TokenId::LT, TokenId::NOT, plain<diag::IllegalEquationOperator>},
      {TokenId::LB, TokenId::RC, plain<diag::ImproperGrouping>},
      {TokenId::FOR, TokenId::FOR, withTokenText<diag::IllegalEquationControlFlow>},
      {TokenId::SWITCH, TokenId::WHILE, withTokenText<diag::IllegalEquationControlFlow>},
      {TokenId::EQUATIONS, TokenId::EQUATION, plain<diag::IllegalNestedEquation>},
  };
  static Mapping const mapping{rows, withDriverMessage};
  return mapping;
}

bool opensBlock(ParseTree const& value) {
  static constexpr TokenId::Value keywords[] = {TokenId::FOR, TokenId::IF, TokenId::SWITCH, TokenId::TRY,
                                                TokenId::WHILE};
  return value.type() == ParseTreeData::TERMINAL &&
         std::ranges::find(keywords, value.token().code()) != std::end(keywords);
}

// The keyword of the innermost construct still open: of the values on the
// driver's stack, the block keyword pushed last. The entry at the bottom
// holds no value.
template <class Stack>
ParseTree const* innermostOpenBlock(Stack const& stack) {
  for (std::ptrdiff_t i = 0; i + 1 < stack.size(); ++i) {
    ParseTree const& value = stack[i].value.template as<ParseTree>();
    if (opensBlock(value)) return &value;
  }
  return nullptr;
}

qdf::LocationException atEndOfInput(SyntaxError const& error, ParseTree const* openBlock) {
  ParserImpl const& impl = error.impl;
  if (!impl.functionName.empty() && impl.openFunctionDepth != 0)
    return grammar::diagnosticAt<diag::MixedClosedAndOpenFunctionDefs>(grammar::currentLocation(impl),
                                                                       impl.functionName.str());
  if (openBlock != nullptr) return grammar::diagnosticAt<diag::MissingEnd>(grammar::locationOf(impl, *openBlock));
  return plain<diag::IncompleteStatement>(error);
}

// The word "pre" is reserved but has no place in the grammar. Its token
// keeps no text, so the word is supplied.
qdf::LocationException reservedPre(SyntaxError const& error) {
  return grammar::diagnosticAt<diag::IllegalReservedKeywordUsage>(grammar::currentLocation(error.impl),
                                                                  std::u16string(kind_image(PRE)));
}

Mapping const& mappingFor(ParserImpl const& impl, TokenId::Value code) {
  if (impl.inEquations) return tokensInsideEquations();
  return TokenId::isReservedKeyword(code) ? keywordsOutsideEquations() : tokensOutsideEquations();
}

}  // namespace

// The driver's error hook: the token it could not take, read in the context
// the parse stopped in, decides the diagnostic.
void VLXParser::error(std::string const& message) {
  SyntaxError const error{impl, message};
  TokenId::Value const code = error.token().code();
  if (code <= TokenId::EOI) throw atEndOfInput(error, innermostOpenBlock(yystack_));
  if (code == TokenId::INTERNAL_ERROR) throw reservedPre(error);
  throw mappingFor(impl, code).answer(error);
}

}  // namespace veltrix::compiler::core
