#pragma once

#include <qdf/NbId.hpp>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/IfExpr.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

// An if-expression that stands as a modechart equation, held by value; it
// shares the IfExpr's record and differs from it only in its kind. Printed
// as the reserved call internal_modechart_eqn_expr__.
class VELTRIX_CORE_API ModechartEqnExpr : public detail::ValueNode<ModechartEqnExpr, detail::Field<"expr", IfExpr>> {
 public:
  explicit ModechartEqnExpr(IfExpr const& expr) : ValueNode(std::in_place, expr) {}

  IfExpr const& expr() const noexcept { return field<"expr">(); }

  // The reserved name "internal_modechart_eqn_expr__".
  static qdf::NbId const& ctor();
};

VELTRIX_AST_FAMILY(ModechartEqnExpr);

}  // namespace veltrix::compiler::core
