/*
 * Joins an identifier and an expression in one record, and lets the identifier give the pair its
 * position. The header only declares Expr, so its full definition is included here.
 */
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/IdentValuePair.hpp>
#include <veltrix/compiler/core/parser/ast/detail/DefaultIdent.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>

namespace veltrix::compiler::core {

IdentValuePair::IdentValuePair()
    : RecordNode(std::in_place, Ident(detail::default_id(), qdf::Range()), Expr(), qdf::Location()) {}
IdentValuePair::IdentValuePair(Ident const& ident, Expr const& value, qdf::Location const& rightLocation)
    : RecordNode(std::in_place, ident, value, rightLocation) {}
VELTRIX_AST_DEFINE_RECORD_NODE(IdentValuePair);
VELTRIX_AST_DEFINE_FAMILY(IdentValuePair);

Ident const& IdentValuePair::ident() const { return field<"ident">(); }
Expr const& IdentValuePair::value() const { return field<"value">(); }
// The location sits in an IgnoreValue wrapper, which value() opens; two pairs that differ only
// here still compare equal.
qdf::Location IdentValuePair::rightLocation() const { return field<"rightLocation">().value(); }
qdf::Location IdentValuePair::location() const { return ident().location(); }
// Taken from the identifier, as location() is, so the two agree.
unsigned long IdentValuePair::line() const { return ident().line(); }

}  // namespace veltrix::compiler::core
