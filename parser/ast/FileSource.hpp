#pragma once

#include <cstdint>
#include <iosfwd>
#include <veltrix/compiler/core/export.hpp>

namespace veltrix::compiler::core {

// Where a model or function came from, as the caller of the AST builder says;
// the library only stores and compares it. Reading an unknown word stores
// -1, which is neither value, hence the fixed signed width.
enum FileSource : std::int32_t { open = 0, closed = 1 };

// "open" or "closed", without a line end. Any other value writes nothing and
// sets badbit.
VELTRIX_CORE_API std::ostream& operator<<(std::ostream& out, FileSource const& source);
// One whitespace-delimited word, matched exactly; any other word, the empty
// one of a failed extraction included, stores -1. The stream's state is the
// extraction's: an unknown word sets no error flag.
VELTRIX_CORE_API std::istream& operator>>(std::istream& in, FileSource& source);

}  // namespace veltrix::compiler::core
