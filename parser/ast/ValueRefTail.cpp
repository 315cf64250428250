/*
 * A default tail holds the ParenSubs alternative, so it reads as empty parentheses, not as a
 * missing tail.
 */
#include <veltrix/compiler/core/parser/ast/ValueRefTail.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>

namespace veltrix::compiler::core {

ValueRefTail::ValueRefTail() : TaggedUnion(ParenSubs({}, qdf::Range())) {}
VELTRIX_AST_DEFINE_FAMILY(ValueRefTail);

}  // namespace veltrix::compiler::core
