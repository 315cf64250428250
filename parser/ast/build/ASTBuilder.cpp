/*
 * Holds the builder's construction, its identifier leaves and helpers for build steps. The
 * constructors create a literal converter, while the value converter may stay null. A dotted name
 * passes from buildTypeSpecifier to buildIdentList1, which builds the identifiers in child order.
 * The helpers compare and narrow text, locate ID tokens and make or raise located diagnostics.
 */
#include <veltrix/compiler/core/parser/ast/CvLiteralConverter.hpp>
#include <veltrix/compiler/core/parser/ast/build/ASTBuilder.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/BuildDiagnostics.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/BuildFunctions.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/TreeAccess.hpp>

namespace veltrix::compiler::core {

namespace diag = quadrel::veltrix::compiler::core::ast;

ASTBuilder::ASTBuilder() : literalConverter_(std::make_unique<CvLiteralConverter>()) {}

ASTBuilder::ASTBuilder(std::unique_ptr<vald2::core::ValueTokensToValue> converter)
    : valueConverter_(std::move(converter)), literalConverter_(std::make_unique<CvLiteralConverter>()) {}

ASTBuilder::ASTBuilder(vald2::core::ValueTokensToValue&& converter)
    : ASTBuilder(std::make_unique<vald2::core::ValueTokensToValue>(std::move(converter))) {}

// The value converter is cloned, so the two builders never share one; a null converter stays null.
// The literal converter is created anew by the delegated constructor.
ASTBuilder::ASTBuilder(ASTBuilder const& other)
    : ASTBuilder(other.valueConverter_ ? std::make_unique<vald2::core::ValueTokensToValue>(*other.valueConverter_)
                                       : nullptr) {}

// Defined here because the header only forward-declares CvLiteralConverter, and unique_ptr needs
// the complete type to delete it.
ASTBuilder::~ASTBuilder() = default;

// Ident: ID
Ident ASTBuilder::buildIdent(ParseTree const& terminal) const { return Ident(ptree::token(terminal)); }

// IdList: ID {, ID}
kerv::core::tmpl::Expressions<Ident> ASTBuilder::buildIdentList1(ParseTree const& list) const {
  kerv::core::tmpl::Expressions<Ident> ids;
  for (std::size_t i = 0, n = ptree::count(list); i < n; ++i) ids.push_back(buildIdent(list.child(i)));
  return ids;
}

// TypeSpecifier: ID {. ID}
Name ASTBuilder::buildTypeSpecifier(ParseTree const& dotted) const { return Name(buildIdentList1(dotted)); }

bool matches_reserved_name(qdf::UTableString const& text, qdf::TableString const& name) noexcept {
  if (text.size() != name.size()) return false;
  // The cast through unsigned char prevents sign extension where char is signed: byte 0xE9 must
  // compare as 0x00E9, not 0xFFE9.
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text.data()[i] != static_cast<char16_t>(static_cast<unsigned char>(name.data()[i]))) return false;
  return true;
}

// Returns child indexes in ascending order, not ordinals: for children ID, other, ID the result is
// 0 and 2.
std::vector<std::size_t> id_child_positions(ParseTree const& node) {
  std::vector<std::size_t> positions;
  for (std::size_t i = 0, n = ptree::count(node); i < n; ++i)
    if (ptree::is_token(node.child(i), TokenId::ID)) positions.push_back(i);
  return positions;
}

// Keeps only the low byte of each unit, so the conversion loses information above 0xFF: 0x0141
// becomes 0x41.
std::string narrow_text(char16_t const* text, std::size_t n) {
  std::string out(n, '\0');
  for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<char>(text[i] & 0xFF);
  return out;
}

void require_effective_ids(IdListValuePair const& pair) {
  if (number_of_effective_ids(pair) == 0) throw make_ast_exception<diag::NoIdInDeclaration>(pair.location());
}

void throw_invalid_message_object(Expr const& expr) {
  throw make_ast_exception<diag::InvalidMessageObject>(expr_location(expr));
}

qdf::LocationException make_invalid_object_ref_syntax(ParseTree const& call) {
  return make_at_reserved_identifier<diag::InvalidObjectRefSyntax>(call);
}

qdf::LocationException make_invalid_value_ref_syntax(ParseTree const& call) {
  return make_at_reserved_identifier<diag::InvalidValueRefSyntax>(call);
}

qdf::LocationException make_invalid_function_call_syntax(ParseTree const& call) {
  return make_at_reserved_identifier<diag::InvalidFunctionCallSyntax>(call);
}

}  // namespace veltrix::compiler::core
