/*
 * Builds the assignment node as a record of target name and value expression, read back by field
 * name.
 */
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/NameRelations.hpp>
#include <veltrix/compiler/core/setup/SimpleSetupAsgnStmt.hpp>

namespace veltrix::compiler::core {

// The arguments follow the order in which the class lists its fields: lhs, then rhs.
SimpleSetupAsgnStmt::SimpleSetupAsgnStmt(Name const& lhs, Expr const& rhs) : RecordNode(std::in_place, lhs, rhs) {}
VELTRIX_AST_DEFINE_RECORD_NODE(SimpleSetupAsgnStmt);
VELTRIX_AST_DEFINE_FAMILY(SimpleSetupAsgnStmt);

Name const& SimpleSetupAsgnStmt::lhs() const { return field<"lhs">(); }
Expr const& SimpleSetupAsgnStmt::rhs() const { return field<"rhs">(); }

}  // namespace veltrix::compiler::core
