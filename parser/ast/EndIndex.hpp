#pragma once

#include <qdf/Range.hpp>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Located.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

class Token;

// The index to the end of a dimension: the keyword "end" used as an
// expression. All leaves of the kind are equal.
class VELTRIX_CORE_API EndIndex
    : public detail::RecordNode<EndIndex, detail::Field<"range", detail::IgnoreValue<qdf::Range>>>,
      public detail::Located<EndIndex> {
 public:
  // An empty range.
  EndIndex();
  // The token's range.
  explicit EndIndex(Token const& token);
  VELTRIX_AST_RECORD_NODE(EndIndex);
};

VELTRIX_AST_FAMILY(EndIndex);

}  // namespace veltrix::compiler::core
