#pragma once

#pragma GCC visibility push(default)

#include <string>

namespace tk {

// Text of the product family: UTF-16 code units.
using ustring = std::u16string;

}  // namespace tk

#pragma GCC visibility pop
