#pragma once

#include <qdf/Location.hpp>
#include <qdf/NbId.hpp>
#include <qdf/Range.hpp>
#include <vald2/core/Value.hpp>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

// An already evaluated value; printed as the reserved call concrete_value__.
class VELTRIX_CORE_API ConcreteValueExpr : public detail::RecordNode<ConcreteValueExpr,
                                                                     vald2::core::Value,                 // value
                                                                     detail::IgnoreValue<qdf::Range>> {  // range
 public:
  ConcreteValueExpr(vald2::core::Value const& value, qdf::Range const& range);
  VELTRIX_AST_RECORD_NODE(ConcreteValueExpr);

  // The reserved name "concrete_value__".
  static qdf::NbId const& constructorName();

  vald2::core::Value const& value() const;
  qdf::Range const& range() const;
  // The begin of the range.
  qdf::Location const& location() const;
};

}  // namespace veltrix::compiler::core
