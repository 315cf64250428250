#pragma once

#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/Name.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

class Expr;

// a.b.c = rhs; in a setup function: the target is a dotted name without
// subscripts.
class VELTRIX_CORE_API SimpleSetupAsgnStmt
    : public detail::RecordNode<SimpleSetupAsgnStmt, detail::Field<"lhs", Name>, detail::Field<"rhs", Expr>> {
 public:
  SimpleSetupAsgnStmt(Name const& lhs, Expr const& rhs);
  VELTRIX_AST_RECORD_NODE(SimpleSetupAsgnStmt);

  Name const& lhs() const;
  Expr const& rhs() const;
};

VELTRIX_AST_FAMILY(SimpleSetupAsgnStmt);

}  // namespace veltrix::compiler::core
