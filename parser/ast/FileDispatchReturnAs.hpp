#pragma once

#include <cstdint>

namespace veltrix::compiler::core {

// How a file dispatch returns, as callers outside the library define it: the
// library names no value and only stores and returns it; 0 is the default.
// The width is fixed so that callers may use any 32-bit value, -1 included.
enum FileDispatchReturnAs : std::int32_t {};

}  // namespace veltrix::compiler::core
