#pragma once

#include <qdf/Range.hpp>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Located.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

class Token;

// The time leaf: the keyword "time". All leaves of the kind are equal.
class VELTRIX_CORE_API Time : public detail::RecordNode<Time, detail::Field<"range", detail::IgnoreValue<qdf::Range>>>,
                              public detail::Located<Time> {
 public:
  // An empty range.
  Time();
  // The token's range.
  explicit Time(Token const& token);
  VELTRIX_AST_RECORD_NODE(Time);
};

VELTRIX_AST_FAMILY(Time);

}  // namespace veltrix::compiler::core
