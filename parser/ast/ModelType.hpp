#pragma once

#include <cstdint>
#include <veltrix/compiler/core/export.hpp>

namespace veltrix::compiler::core {

// The kind of a model.
struct VELTRIX_CORE_API ModelType {
  enum Value : std::int32_t { component = 0, domain = 1 };

  // No model type: the answer for a token that names none.
  static constexpr Value none = static_cast<Value>(-1);

  // The model's keyword, "component" or "domain", a text that lives until
  // the process ends. Any other value, none included, raises
  // std::logic_error "invalid model type".
  static char const* name(Value type);
};

}  // namespace veltrix::compiler::core
