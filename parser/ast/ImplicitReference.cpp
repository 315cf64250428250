/*
 * Implements the star placeholder, which stores nothing but its range.
 */
#include <veltrix/compiler/core/parser/ast/ImplicitReference.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ImplicitReferenceRelations.hpp>

namespace veltrix::compiler::core {

ImplicitReference::ImplicitReference(qdf::Range const& range) : ValueNode(std::in_place, range) {}
VELTRIX_AST_DEFINE_RANGED(ImplicitReference);
VELTRIX_AST_DEFINE_INTERNAL_FAMILY(ImplicitReference);

// Reads no field: the range never shows in the text, so stars from different places print alike.
std::u16string ImplicitReference::string() const { return u"*"; }

}  // namespace veltrix::compiler::core
