/*
 * Makes identifiers from a token or from a ready id, orders identifier texts, and supplies one
 * shared placeholder id.
 */
#include <qdf/Compare.hpp>
#include <veltrix/compiler/core/parser/ast/Ident.hpp>
#include <veltrix/compiler/core/parser/ast/detail/DefaultIdent.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/parse/Token.hpp>

namespace veltrix::compiler::core {

// The check runs while the arguments are evaluated, so when it throws no Ident exists.
Ident::Ident(Token const& token)
    : RecordNode(std::in_place, qdf::detail::NbIdCheck::make(token.text().view()), token.range()) {}
Ident::Ident(qdf::NbId const& id, qdf::Range const& range) : RecordNode(std::in_place, id, range) {}
VELTRIX_AST_DEFINE_RECORD_NODE(Ident);
VELTRIX_AST_DEFINE_LOCATED(Ident);
VELTRIX_AST_DEFINE_FAMILY(Ident);

qdf::NbId const& Ident::id() const { return field<"id">(); }
unsigned long Ident::line() const { return location().lineColumn().line(); }

int compare_id_text(qdf::BasicTableString<char> const& a, qdf::BasicTableString<char> const& b) {
  int const c = a.compare_(b);
  // Only the sign of c matters: -3 gives compare_less (1) and 3 gives compare_greater (2).
  // Returning c itself would break callers that expect 0, 1 or 2.
  return c < 0 ? qdf::compare_less : c > 0 ? qdf::compare_greater : qdf::compare_equal;
}

namespace detail {

qdf::NbId const& default_id() {
  // Built on the first call and reused afterwards, so the returned reference stays valid between
  // calls.
  static qdf::NbId const id("x");
  return id;
}

}  // namespace detail

}  // namespace veltrix::compiler::core
