#pragma once

#pragma GCC visibility push(default)

#include <cstdint>
#include <kerv/core/Array.hpp>
#include <qdf/NbId.hpp>

namespace kerv::core {

namespace keyword {

// Keyword numbers are shared across the product family; only the keywords
// the compiler writes have names here.
enum Id : std::uint32_t {
  Reshape = 7,  // reshape(elements, extents...): the elements in storage order given a shape
};

// Throws std::invalid_argument for a keyword without a name here.
qdf::NbId const& name(Id keyword);

}  // namespace keyword

// The name users write for an element type, also the name of the function
// that converts to it. Throws std::invalid_argument for a number that names no
// element type.
qdf::NbId const& to_user_name(type::Id type);

}  // namespace kerv::core

#pragma GCC visibility pop
