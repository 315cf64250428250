#pragma once

#include <veltrix/compiler/core/parser/ast/SemanticSections.hpp>
#include <veltrix/compiler/core/parser/ast/detail/InternalRelations.hpp>

namespace veltrix::compiler::core {

// The same record; else the eight lists in order. The hash, cached in the
// record, folds the eight lists' folds from 0.
VELTRIX_AST_INTERNAL_RELATIONS(SemanticSections, equal, hash);

}  // namespace veltrix::compiler::core
