#pragma once

#include <qdf/Location.hpp>
#include <qdf/Range.hpp>
#include <veltrix/compiler/core/export.hpp>

namespace veltrix::compiler::core::detail {

// The accessors of a node T whose field "range" holds its source range, as
// an IgnoreValue<qdf::Range>. Defined in detail/Record.hpp; the node's source
// instantiates the one it derives from with VELTRIX_AST_DEFINE_RANGED(T) or
// VELTRIX_AST_DEFINE_LOCATED(T).
template <class T>
class VELTRIX_CORE_API Ranged {
 public:
  qdf::Range const& range() const noexcept;
};

// As Ranged, and where the node begins.
template <class T>
class VELTRIX_CORE_API Located : public Ranged<T> {
 public:
  // The begin of the range.
  qdf::Location const& location() const noexcept;
};

}  // namespace veltrix::compiler::core::detail

#define VELTRIX_AST_DEFINE_RANGED(T) template class ::veltrix::compiler::core::detail::Ranged<T>
#define VELTRIX_AST_DEFINE_LOCATED(T) \
  VELTRIX_AST_DEFINE_RANGED(T);       \
  template class ::veltrix::compiler::core::detail::Located<T>
