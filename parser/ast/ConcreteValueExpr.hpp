#pragma once

#include <qdf/Location.hpp>
#include <qdf/NbId.hpp>
#include <qdf/Range.hpp>
#include <vald2/core/Value.hpp>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Located.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

// An already evaluated value; printed as the reserved call concrete_value__.
class VELTRIX_CORE_API ConcreteValueExpr
    : public detail::RecordNode<ConcreteValueExpr, detail::Field<"value", vald2::core::Value>,
                                detail::Field<"range", detail::IgnoreValue<qdf::Range>>>,
      public detail::Located<ConcreteValueExpr> {
 public:
  ConcreteValueExpr(vald2::core::Value const& value, qdf::Range const& range);
  VELTRIX_AST_RECORD_NODE(ConcreteValueExpr);

  // The reserved name "concrete_value__".
  static qdf::NbId const& constructorName();

  vald2::core::Value const& value() const;
};

VELTRIX_AST_FAMILY(ConcreteValueExpr);

}  // namespace veltrix::compiler::core
