#pragma once

#pragma GCC visibility push(default)

#include <string>
#include <vald2/core/Value.hpp>
#include <vald2/core/ValueToken.hpp>
#include <vector>

namespace vald2::core {

// The arguments that spell a value, all of it: the element type's user name
// and the unit's canonical text as quoted texts, then as numbers the number of
// dimensions, each extent and each element in storage order. Integers are
// written as integers, doubles in the shortest text that reads back to the
// same double, and infinities and NaN as inf, -inf and nan.
//   concrete_value__('double','m/s',2,1,2,0.5,-inf)
std::vector<ValueToken> value_to_value_tokens(Value const& value);

// The value for people: a scalar as its element, other arrays of two
// dimensions as a matrix "[1 2;3 4]" ("[]" when empty), more dimensions as
// "reshape([1 2 3 4 5 6 7 8],2,2,2)"; a type other than double wraps this as
// "int32(...)", a unit other than 1 as "value(..., 'm/s')".
std::u16string to_user_string(Value const& value);

}  // namespace vald2::core

#pragma GCC visibility pop
