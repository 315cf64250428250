/*
 * Guards the element types of array types and of arrays built from them.
 */
#include <kerv/core/Array.hpp>
#include <kerv/core/Exceptions.hpp>
#include <stdexcept>

namespace kerv::core {

ArrayType::ArrayType(type::Id base, ArraySize size) : base_(base), size_(std::move(size)) {
  // Double is the highest number and the enum is unsigned, so 4 and up throw.
  if (base > type::Double) throw std::invalid_argument("kerv::core::ArrayType: no such element type");
}

namespace detail {

ArraySize const& size_of_type(type::Id wanted, ArrayType const& type) {
  if (type.base() != wanted) throw ElementTypeMismatch();
  return type.size();
}

}  // namespace detail

}  // namespace kerv::core
