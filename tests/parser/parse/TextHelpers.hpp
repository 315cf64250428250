#pragma once

#include <string>
#include <string_view>

namespace veltrix::compiler::core::test_support {

// The vocabulary texts are ASCII; these make them comparable and printable.
inline std::u16string text(char16_t const* s) { return s; }

inline std::string narrow(std::u16string_view s) { return std::string(s.begin(), s.end()); }

}  // namespace veltrix::compiler::core::test_support
