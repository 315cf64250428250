#pragma once

#include <kerv/core/tmpl/Expressions.hpp>
#include <qdf/Location.hpp>
#include <string>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/ExprHandle.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>
#include <veltrix/compiler/core/parser/ast/OptIdent.hpp>

namespace veltrix::compiler::core {

class ToStringContext;
// identifier list = value (or := value): a declaration of a let-expression,
// of a definitions block or of a model item, with one or several left sides
// in source order; colonEquals is set when it was written with ":=".
class VELTRIX_CORE_API IdListValuePair
    : public detail::RecordNode<IdListValuePair, detail::Field<"ids", kerv::core::tmpl::Expressions<OptIdent>>,
                                detail::Field<"value", ExprHandle>, detail::Field<"colonEquals", bool>> {
 public:
  // One identifier "x", the default Expr, "=".
  IdListValuePair();
  // Shares the list; the value is copied into a new handle.
  IdListValuePair(kerv::core::tmpl::Expressions<OptIdent> const& ids, Expr const& value, bool colonEquals);
  VELTRIX_AST_RECORD_NODE(IdListValuePair);

  kerv::core::tmpl::Expressions<OptIdent> const& ids() const;
  Expr const& value() const;
  bool colonEquals() const;
  // Where the first entry begins; the default location for an empty list,
  // which source text never gives.
  qdf::Location location() const;
  // The identifiers (in brackets unless there is one), " = " or " := " and
  // the value, at the context's indentation.
  std::u16string string(ToStringContext const& context) const;
};

VELTRIX_AST_FAMILY(IdListValuePair);

// The number of entries that are identifiers, not placeholders.
VELTRIX_CORE_API unsigned long number_of_effective_ids(IdListValuePair const& pair);
// A new list with `pair` in place of the one at `index` (an index at or
// beyond the end gives an equal copy); `list` is not changed.
VELTRIX_CORE_API kerv::core::tmpl::Expressions<IdListValuePair> replace_element(
    kerv::core::tmpl::Expressions<IdListValuePair> const& list, unsigned long index, IdListValuePair const& pair);

}  // namespace veltrix::compiler::core
