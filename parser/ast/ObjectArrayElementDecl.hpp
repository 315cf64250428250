#pragma once

#include <string>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/IdParenIds.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

class Expr;
class ToStringContext;

// nd(i, j) = e: the declaration of one element of an object array. Its
// family is internal (detail/ObjectArrayElementDeclRelations.hpp), reached
// through the declaration items that hold it.
class VELTRIX_CORE_API ObjectArrayElementDecl
    : public detail::RecordNode<ObjectArrayElementDecl, detail::Field<"LHS", IdParenIds>, detail::Field<"RHS", Expr>> {
 public:
  // The default element x() and the default Expr.
  ObjectArrayElementDecl();
  // Shares the left side, copies the expression.
  ObjectArrayElementDecl(IdParenIds const& LHS, Expr const& RHS);
  VELTRIX_AST_RECORD_NODE(ObjectArrayElementDecl);

  IdParenIds const& LHS() const;
  Expr const& RHS() const;
  // The element, " = " and the right side as a right value.
  std::u16string string(ToStringContext const& context) const;
};

}  // namespace veltrix::compiler::core
