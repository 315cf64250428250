#include <veltrix/compiler/core/parser/ast/ValueRefTail.hpp>

namespace veltrix::compiler::core {

ValueRefTail::ValueRefTail() : TaggedUnion(ParenSubs({}, qdf::Range())) {}

}  // namespace veltrix::compiler::core
