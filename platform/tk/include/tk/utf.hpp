#pragma once

#pragma GCC visibility push(default)

#include <string>
#include <string_view>

namespace tk::utf {

// The one codec between UTF-8 and UTF-16. Malformed input (bad lead or
// continuation bytes, overlong forms, surrogates encoded in UTF-8, lone
// surrogates in UTF-16) becomes U+FFFD; nothing throws.
std::u16string utf8_to_utf16(std::string_view text);
std::string utf16_to_utf8(std::u16string_view text);

}  // namespace tk::utf

#pragma GCC visibility pop
