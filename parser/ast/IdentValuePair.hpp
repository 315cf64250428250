#pragma once

#include <qdf/Location.hpp>
#include <string>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/Ident.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

class ToStringContext;
class Expr;

// name = value: an attribute, a field of a structure-like array, a for-loop
// head, an entry action.
// The value is held in the record.
class VELTRIX_CORE_API IdentValuePair
    : public detail::RecordNode<IdentValuePair, detail::Field<"ident", Ident>, detail::Field<"value", Expr>,
                                detail::Field<"rightLocation", detail::IgnoreValue<qdf::Location>>> {
 public:
  // The identifier "x" with an empty range, the default Expr and the
  // default location.
  IdentValuePair();
  // `rightLocation` is where the pair ends as written (its last token).
  IdentValuePair(Ident const& ident, Expr const& value, qdf::Location const& rightLocation);
  VELTRIX_AST_RECORD_NODE(IdentValuePair);

  Ident const& ident() const;
  Expr const& value() const;
  qdf::Location rightLocation() const;
  // Where the identifier begins (not rightLocation()).
  qdf::Location location() const;
  unsigned long line() const;
  // name = value under a default context.
  std::u16string string() const;
};

VELTRIX_AST_FAMILY(IdentValuePair);

}  // namespace veltrix::compiler::core
