/*
 * Defines the visitor's virtual destructor out of line, in one translation unit.
 */
#include <veltrix/compiler/core/parser/ast/ASTVisitor.hpp>

namespace veltrix::compiler::core {

ASTVisitor<void>::~ASTVisitor() = default;

}  // namespace veltrix::compiler::core
