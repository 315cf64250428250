#pragma once

#include <cstdint>

namespace veltrix::compiler::core {

// The kind of a model.
struct ModelType {
  enum Value : std::int32_t { component = 0, domain = 1 };

  // No model type: the answer for a token that names none.
  static constexpr Value none = static_cast<Value>(-1);
};

}  // namespace veltrix::compiler::core
