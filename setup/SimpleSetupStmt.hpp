#pragma once

#include <kerv/core/tmpl/Expressions.hpp>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/TaggedUnion.hpp>
#include <veltrix/compiler/core/setup/SimpleSetupAsgnStmt.hpp>
#include <veltrix/compiler/core/setup/SimpleSetupIfStmt.hpp>
#include <veltrix/compiler/core/setup/SimpleSetupMessageStmt.hpp>

namespace veltrix::compiler::core {

// One statement of a simplified setup function: a block (a list of
// statements, empty for no statement at all), an assignment, an error or a
// warning statement, or an if statement, in index order. The index orders
// different kinds and starts the digest, so it never changes. Copies share
// the block's list and the records; message statements are copied.
class VELTRIX_CORE_API SimpleSetupStmt
    : public detail::TaggedUnion<kerv::core::tmpl::Expressions<SimpleSetupStmt>,  // 0
                                 SimpleSetupAsgnStmt,                             // 1
                                 SimpleSetupErrorStmt,                            // 2
                                 SimpleSetupWarningStmt,                          // 3
                                 SimpleSetupIfStmt> {                             // 4
 public:
  // The empty block.
  SimpleSetupStmt();
  using TaggedUnion::TaggedUnion;

  SimpleSetupStmt(SimpleSetupStmt const& other);
  SimpleSetupStmt(SimpleSetupStmt&& other) noexcept;
  SimpleSetupStmt& operator=(SimpleSetupStmt other) noexcept;
  ~SimpleSetupStmt();
};

VELTRIX_AST_FAMILY(SimpleSetupStmt);

// Copies with the range of every error and warning statement reset to
// qdf::Range(), sharing assignments and predicates: two statements that
// differ only in where their messages stood become equal.
VELTRIX_CORE_API SimpleSetupStmt strip(SimpleSetupStmt const& statement);
VELTRIX_CORE_API SimpleSetupIfStmt strip(SimpleSetupIfStmt const& statement);
VELTRIX_CORE_API kerv::core::tmpl::Expressions<SimpleSetupStmt> strip(
    kerv::core::tmpl::Expressions<SimpleSetupStmt> const& block);

}  // namespace veltrix::compiler::core
