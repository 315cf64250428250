#pragma once

#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/RangeLeaf.hpp>

namespace veltrix::compiler::core {

class Token;

// The index to the end of a dimension: the keyword "end" used as an
// expression.
class VELTRIX_CORE_API EndIndex : public detail::RangeLeaf<EndIndex> {
 public:
  // An empty range.
  EndIndex();
  // The token's range.
  explicit EndIndex(Token const& token);
  VELTRIX_AST_RECORD_NODE(EndIndex);
};

}  // namespace veltrix::compiler::core
