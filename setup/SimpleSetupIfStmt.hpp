#pragma once

#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

class Expr;
class SimpleSetupStmt;

// if predicate, then-branch, else else-branch, end. An else-branch that is
// the empty block means no else part; one that is an if statement is an
// elseif.
class VELTRIX_CORE_API SimpleSetupIfStmt
    : public detail::RecordNode<SimpleSetupIfStmt, detail::Field<"predicate", Expr>,
                                detail::Field<"thenBranch", SimpleSetupStmt>,
                                detail::Field<"elseBranch", SimpleSetupStmt>> {
 public:
  SimpleSetupIfStmt(Expr const& predicate, SimpleSetupStmt const& thenBranch, SimpleSetupStmt const& elseBranch);
  VELTRIX_AST_RECORD_NODE(SimpleSetupIfStmt);

  Expr const& predicate() const;
  // The then-branch for true, the else-branch for false.
  SimpleSetupStmt const& branch(bool thenBranch) const;
};

VELTRIX_AST_FAMILY(SimpleSetupIfStmt);

}  // namespace veltrix::compiler::core
