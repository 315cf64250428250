#pragma once

#include <qdf/FileName.hpp>
#include <veltrix/compiler/core/parser/ast/build/ASTBuilder.hpp>

namespace veltrix::compiler::core::fuzz {

// A file built with a value converter from the file `name` must print as
// text that builds again into an equivalent file printing the same text,
// or the process stops with the difference.
void checkRoundTrip(ParsedFile const& file, qdf::FileName const& name);

}  // namespace veltrix::compiler::core::fuzz
