#pragma once

#include <cstdint>
#include <veltrix/compiler/core/export.hpp>

namespace veltrix::compiler::core {

// The kind of member that a declaration section declares.
struct VELTRIX_CORE_API MemberType {
  enum Value : std::int32_t {
    VARIABLE = 0,
    THROUGH = 1,
    PARAMETER = 2,
    INPUT = 3,
    OUTPUT = 4,
    NODE = 5,
    COMPONENT = 6,
    MODECHART = 7,
    INTERMEDIATE = 8,
  };

  // No member type: the answer for a token that opens no declaration section.
  static constexpr Value none = static_cast<Value>(-1);

  // The member's word ("through") and the word of the variable kind it
  // declares ("through_variable"): texts that live until the process ends.
  // A value outside the enumerators, none included, raises std::logic_error
  // "invalid member type".
  static char const* name(Value type);
  static char const* function(Value type);
};

}  // namespace veltrix::compiler::core
