/*
 * Reads the one field of a leaf's record, by position because it has no name; location() is
 * derived from range(), so the two cannot disagree.
 */
#include <veltrix/compiler/core/parser/ast/EndIndex.hpp>
#include <veltrix/compiler/core/parser/ast/RangeLeaf.hpp>
#include <veltrix/compiler/core/parser/ast/Time.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>

namespace veltrix::compiler::core::detail {

template <class T>
qdf::Range const& RangeLeaf<T>::range() const {
  return std::get<0>(this->fields()).value();
}

template <class T>
qdf::Location const& RangeLeaf<T>::location() const {
  return range().begin();
}

// Another kind of leaf needs its own instantiation here.
template class RangeLeaf<Time>;
template class RangeLeaf<EndIndex>;

}  // namespace veltrix::compiler::core::detail
