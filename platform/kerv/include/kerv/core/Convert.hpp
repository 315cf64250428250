#pragma once

#pragma GCC visibility push(default)

#include <kerv/core/Array.hpp>

namespace kerv::core {

// The same shape with every element converted to the type `to`:
// - to an integer type, rounded half away from zero and saturated at the
//   type's limits; NaN gives 0;
// - to bool, true for every element other than 0; NaN gives false, as it
//   gives 0 for the integer types;
// - to double, the nearest double.
// Throws std::invalid_argument for a number that names no element type.
Constant convert(Constant const& value, type::Id to);

}  // namespace kerv::core

#pragma GCC visibility pop
