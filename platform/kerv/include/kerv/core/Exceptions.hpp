#pragma once

#pragma GCC visibility push(default)

#include <cstddef>
#include <qdf/Exception.hpp>

namespace kerv::core {

// A non-empty list was made from an empty one.
class InvalidExpressions1 : public qdf::MessageException {
 public:
  InvalidExpressions1();
};

// The extents of an array multiply to more elements than 64 bits can count.
class ArraySizeTooLarge : public qdf::MessageException {
 public:
  ArraySizeTooLarge();
};

// A reshape asked for a shape with another number of elements.
class ReshapeMismatch : public qdf::MessageException {
 public:
  ReshapeMismatch();
};

// Arrays to be joined along `dimension` differ in another dimension.
class ConcatenationMismatch : public qdf::MessageException {
 public:
  explicit ConcatenationMismatch(std::size_t dimension);
};

// An array of one element type was made from the type of another.
class ElementTypeMismatch : public qdf::MessageException {
 public:
  ElementTypeMismatch();
};

}  // namespace kerv::core

#pragma GCC visibility pop
