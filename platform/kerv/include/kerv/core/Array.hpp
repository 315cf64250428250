#pragma once

#pragma GCC visibility push(default)

#include <boost/container/vector.hpp>
#include <cstdint>
#include <kerv/core/ArraySize.hpp>
#include <type_traits>
#include <variant>

namespace kerv::core {

namespace type {

// The element types of arrays, numbered as the alternatives of Constant.
enum Id : std::uint32_t { Bool = 0, Int32 = 1, UInt64 = 2, Double = 3 };

}  // namespace type

// An element type and a shape.
class ArrayType {
 public:
  // Throws std::invalid_argument for a number that names no element type.
  ArrayType(type::Id base, ArraySize size);

  type::Id base() const noexcept { return base_; }
  ArraySize const& size() const noexcept { return size_; }

  friend bool operator==(ArrayType const&, ArrayType const&) = default;

 private:
  type::Id base_;
  ArraySize size_;
};

template <class T>
class Array;

// An array of any element type; the alternative's index is its type::Id.
using Constant = std::variant<Array<bool>, Array<int>, Array<unsigned long>, Array<double>>;

static_assert(sizeof(int) == 4 && sizeof(unsigned long) == 8, "int32 and uint64 elements");

// The element type of Array<T>.
template <class T>
constexpr type::Id type_id_of() noexcept {
  if constexpr (std::is_same_v<T, bool>)
    return type::Bool;
  else if constexpr (std::is_same_v<T, int>)
    return type::Int32;
  else if constexpr (std::is_same_v<T, unsigned long>)
    return type::UInt64;
  else {
    static_assert(std::is_same_v<T, double>, "arrays hold bool, int, unsigned long or double");
    return type::Double;
  }
}

// Elements in column-major order: element (i, j) of an m-by-n array is x()[i + m * j].
// Copies are deep.
template <class T>
class Array {
 public:
  static constexpr type::Id element_type = type_id_of<T>();

  // 0-by-0.
  Array() = default;
  // Every element zero (false).
  explicit Array(ArraySize size) : size_(std::move(size)), elements_(size_.numElements()) {}
  // Throws ElementTypeMismatch when `type` is of another element type.
  explicit Array(ArrayType const& type);

  ArraySize const& size() const noexcept { return size_; }
  ArrayType type() const { return ArrayType(element_type, size_); }

  T* x() noexcept { return elements_.data(); }
  T const* x() const noexcept { return elements_.data(); }

 private:
  ArraySize size_;
  boost::container::vector<T> elements_;
};

namespace detail {
// The size of `type`; throws ElementTypeMismatch when its element type is not `wanted`.
ArraySize const& size_of_type(type::Id wanted, ArrayType const& type);
}  // namespace detail

template <class T>
Array<T>::Array(ArrayType const& type) : Array(detail::size_of_type(element_type, type)) {}

static_assert(std::is_same_v<std::variant_alternative_t<type::Bool, Constant>, Array<bool>>);
static_assert(std::is_same_v<std::variant_alternative_t<type::Int32, Constant>, Array<int>>);
static_assert(std::is_same_v<std::variant_alternative_t<type::UInt64, Constant>, Array<unsigned long>>);
static_assert(std::is_same_v<std::variant_alternative_t<type::Double, Constant>, Array<double>>);

}  // namespace kerv::core

#pragma GCC visibility pop
