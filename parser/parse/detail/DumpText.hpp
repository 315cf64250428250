#pragma once

#include <cstdint>

// Writing the debugging dumps straight into a caller's UTF-16 buffer, so a
// dump never allocates.
namespace veltrix::compiler::core::detail {

// Copies a NUL-terminated text without its NUL; returns the end.
inline char16_t* put_text(char16_t* out, char16_t const* text) {
  while (*text != 0) {
    *out++ = *text++;
  }
  return out;
}

// Writes the number in the given base (2 to 16, upper-case digits) and then
// one blank; returns the end.
inline char16_t* put_number(char16_t* out, std::uint64_t value, unsigned base) {
  char16_t digits[64];
  unsigned count = 0;
  do {
    digits[count++] = u"0123456789ABCDEF"[value % base];
    value /= base;
  } while (value != 0);
  while (count > 0) {
    *out++ = digits[--count];
  }
  *out++ = u' ';
  return out;
}

}  // namespace veltrix::compiler::core::detail
