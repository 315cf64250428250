#pragma once

#include <catalog_core/BaseMsgID.hpp>
#include <qdf/NbId.hpp>

namespace veltrix::compiler::core::detail {

// The reserved pseudo-function name `Text`, made on the first call (the
// initialisation of a function-local static, safe when first calls come from
// several threads) and kept for the life of the process: every call returns
// the same object.
template <catalog_core::FixedString Text>
qdf::NbId const& reserved_name() {
  static qdf::NbId const name = qdf::detail::NbIdCheck::make(Text.text);
  return name;
}

}  // namespace veltrix::compiler::core::detail
