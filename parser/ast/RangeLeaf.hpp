#pragma once

#include <qdf/Location.hpp>
#include <qdf/Range.hpp>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core::detail {

// The record of a leaf that holds nothing but its source range (Time,
// EndIndex): all leaves of one kind are equal.
template <class T>
class VELTRIX_CORE_API RangeLeaf : public RecordNode<T, IgnoreValue<qdf::Range>> {
 public:
  qdf::Range const& range() const;
  // The begin of the range.
  qdf::Location const& location() const;

 protected:
  using RecordNode<T, IgnoreValue<qdf::Range>>::RecordNode;
};

}  // namespace veltrix::compiler::core::detail
