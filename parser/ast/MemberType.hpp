#pragma once

#include <cstdint>

namespace veltrix::compiler::core {

// The kind of member that a declaration section declares.
struct MemberType {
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
};

}  // namespace veltrix::compiler::core
