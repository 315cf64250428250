#pragma once

#include <qdf/Location.hpp>
#include <string>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/ExprHandle.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/NamedArgumentNameHandle.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

class ToStringContext;
// name = value (or name := value) in an argument list.
// colonEquals: written ":=".
class VELTRIX_CORE_API NamedArgument
    : public detail::RecordNode<NamedArgument, detail::Field<"name", NamedArgumentNameHandle>,
                                detail::Field<"value", ExprHandle>, detail::Field<"colonEquals", bool>> {
 public:
  // The name and the value are copied into new handles.
  NamedArgument(NamedArgumentName const& name, Expr const& value, bool colonEquals = false);
  VELTRIX_AST_RECORD_NODE(NamedArgument);

  NamedArgumentName const& name() const;
  Expr const& value() const;
  bool colonEquals() const;
  // Where the name begins.
  qdf::Location location() const;
  // name = value, or name := value.
  std::u16string string(ToStringContext const& context) const;
};

VELTRIX_AST_FAMILY(NamedArgument);

}  // namespace veltrix::compiler::core
