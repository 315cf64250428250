#pragma once

#include <qdf/FileName.hpp>
#include <veltrix/compiler/core/parser/parse/ParseTree.hpp>

namespace veltrix::compiler::core::fuzz {

// Builds the file `root` parsed from the file `name` with a value
// converter; a file that builds must print as text that builds again into
// an equivalent file printing the same text, or the process stops with
// the difference. A build that fails as the builder may fail ends the
// check.
void checkRoundTrip(ParseTree const& root, qdf::FileName const& name);

}  // namespace veltrix::compiler::core::fuzz
