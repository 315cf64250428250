#pragma once

#pragma GCC visibility push(default)

#include <boost/optional.hpp>
#include <vald2/core/Value.hpp>
#include <vald2/core/ValueToken.hpp>
#include <vector>

namespace vald2::core {

// Reads a value back from the tokens value_to_value_tokens writes. Tokens
// that spell no value give none, never an exception: a wrong element type
// name, unit text or token kind, a count of elements other than the extents
// give, an element its type cannot hold exactly (integers are read as
// integers, never through a double; a double text out of range).
class ValueTokensToValue {
 public:
  boost::optional<Value> operator()(std::vector<ValueToken> const& tokens) const;
};

}  // namespace vald2::core

#pragma GCC visibility pop
