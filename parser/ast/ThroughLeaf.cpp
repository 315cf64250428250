#include <veltrix/compiler/core/parser/ast/ThroughLeaf.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ImplicitReferenceRelations.hpp>

namespace veltrix::compiler::core {

ThroughLeaf::ThroughLeaf() : TaggedUnion(ImplicitReference(qdf::Range())) {}
VELTRIX_AST_DEFINE_FAMILY(ThroughLeaf);

}  // namespace veltrix::compiler::core
