#pragma once

#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/BranchBlock.hpp>
#include <veltrix/compiler/core/parser/ast/ConnectionBlock.hpp>
#include <veltrix/compiler/core/parser/ast/DeclarationBlock.hpp>
#include <veltrix/compiler/core/parser/ast/ImportStmt.hpp>

namespace veltrix::compiler::core {

// What a component imports, which child components it declares and how it
// is wired, read from a file without building the rest of its model; for
// the compiler's later stages. Copies share the blocks.
class VELTRIX_CORE_API ComponentStructureInfo {
 public:
  // Only the declaration blocks of child components are expected.
  ComponentStructureInfo(std::vector<ImportStmt> const& importStmts,
                         std::vector<DeclarationBlock> const& declarationBlocks,
                         std::vector<ConnectionBlock> const& connectionBlocks,
                         std::vector<BranchBlock> const& branchBlocks);

  unsigned long numOfImports() const;
  // `i` below numOfImports().
  ImportStmt const& importStmt(unsigned long i) const;
  std::vector<ImportStmt> const& importStmts() const;
  unsigned long numOfDeclarationBlocks() const;
  // `i` below numOfDeclarationBlocks().
  DeclarationBlock const& declarationBlock(unsigned long i) const;
  std::vector<ConnectionBlock> const& connectionBlocks() const;
  std::vector<BranchBlock> const& branchBlocks() const;

 private:
  std::vector<ImportStmt> importStmts_;
  std::vector<DeclarationBlock> declarationBlocks_;
  std::vector<ConnectionBlock> connectionBlocks_;
  std::vector<BranchBlock> branchBlocks_;
};

}  // namespace veltrix::compiler::core
