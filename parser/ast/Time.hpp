#pragma once

#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/RangeLeaf.hpp>

namespace veltrix::compiler::core {

class Token;

// The time leaf: the keyword "time".
class VELTRIX_CORE_API Time : public detail::RangeLeaf<Time> {
 public:
  // An empty range.
  Time();
  // The token's range.
  explicit Time(Token const& token);
  VELTRIX_AST_RECORD_NODE(Time);
};

}  // namespace veltrix::compiler::core
