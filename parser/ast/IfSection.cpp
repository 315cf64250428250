/*
 * Supplies the default if section and its internal equality and hash; construction from given
 * parts is inherited from PredicatedSection.
 */
#include <veltrix/compiler/core/parser/ast/ConditionalSection.hpp>
#include <veltrix/compiler/core/parser/ast/ForLoop.hpp>
#include <veltrix/compiler/core/parser/ast/IfSection.hpp>
#include <veltrix/compiler/core/parser/ast/detail/DeclarativeSectionsRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/IfSectionRelations.hpp>

namespace veltrix::compiler::core {

// The body takes nine empty arguments, so a change to that constructor's parameters must be
// followed here.
IfSection::IfSection() : PredicatedSection(Expr(), DeclarativeSections({}, {}, {}, {}, {}, {}, {}, {}, {})) {}
VELTRIX_AST_DEFINE_INTERNAL_RELATIONS(IfSection, equal, hash);

}  // namespace veltrix::compiler::core
