#pragma once

#pragma GCC visibility push(default)

#include <string>
#include <string_view>

namespace tk::i18n {

// UTF-16 text in the local narrow encoding, which is UTF-8 throughout the
// product family.
std::string to_string(std::u16string_view text);

}  // namespace tk::i18n

#pragma GCC visibility pop
