#pragma once

#include <qdf/NbId.hpp>

namespace veltrix::compiler::core::detail {

// The identifier "x" that default-constructed identifier lists, pairs and
// references hold.
qdf::NbId const& default_id();

}  // namespace veltrix::compiler::core::detail
