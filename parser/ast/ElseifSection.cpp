/*
 * Defines equality and hash for the elseif branch of a conditional section; its constructors come
 * from PredicatedSection.
 */
#include <veltrix/compiler/core/parser/ast/ElseifSection.hpp>
#include <veltrix/compiler/core/parser/ast/detail/DeclarativeSectionsRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ElseifSectionRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>

namespace veltrix::compiler::core {

VELTRIX_AST_DEFINE_INTERNAL_RELATIONS(ElseifSection, equal, hash);

}  // namespace veltrix::compiler::core
