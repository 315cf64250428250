/*
 * Builds the record of an if statement from its predicate and two branches and reads those fields
 * back by name. The header only forward-declares Expr and SimpleSetupStmt, so their full
 * definitions are included here, where the fields are constructed and accessed.
 */
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/setup/SimpleSetupIfStmt.hpp>
#include <veltrix/compiler/core/setup/SimpleSetupStmt.hpp>

namespace veltrix::compiler::core {

SimpleSetupIfStmt::SimpleSetupIfStmt(Expr const& predicate, SimpleSetupStmt const& thenBranch,
                                     SimpleSetupStmt const& elseBranch)
    : RecordNode(std::in_place, predicate, thenBranch, elseBranch) {}
VELTRIX_AST_DEFINE_RECORD_NODE(SimpleSetupIfStmt);
VELTRIX_AST_DEFINE_FAMILY(SimpleSetupIfStmt);

Expr const& SimpleSetupIfStmt::predicate() const { return field<"predicate">(); }

SimpleSetupStmt const& SimpleSetupIfStmt::branch(bool thenBranch) const {
  return thenBranch ? field<"thenBranch">() : field<"elseBranch">();
}

}  // namespace veltrix::compiler::core
