/*
 * Feeds a plain integer to a digest sink at fixed width.
 */
#include <qdf/Digest.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>

namespace veltrix::compiler::core {

// The value 258 enters as six zero bytes, then 1, 2.
void incorporate_data(qdf::DigestSink& sink, unsigned long value) { qdf::digest_be64(sink, value); }

}  // namespace veltrix::compiler::core
