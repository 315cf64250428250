/*
 * Keeps the imports, declaration blocks, connection blocks and branch blocks of a component and
 * gives read-only access to them. The constructor copies the four lists as given, without checking
 * or sorting them. The accessors return references into this object, so those must not be used
 * after it is gone.
 */
#include <cassert>
#include <veltrix/compiler/core/parser/ast/ComponentStructureInfo.hpp>

namespace veltrix::compiler::core {

ComponentStructureInfo::ComponentStructureInfo(std::vector<ImportStmt> const& importStmts,
                                               std::vector<DeclarationBlock> const& declarationBlocks,
                                               std::vector<ConnectionBlock> const& connectionBlocks,
                                               std::vector<BranchBlock> const& branchBlocks)
    : importStmts_(importStmts),
      declarationBlocks_(declarationBlocks),
      connectionBlocks_(connectionBlocks),
      branchBlocks_(branchBlocks) {}

unsigned long ComponentStructureInfo::numOfImports() const { return importStmts_.size(); }
ImportStmt const& ComponentStructureInfo::importStmt(unsigned long i) const {
  // With two imports the valid indexes are 0 and 1. Callers must keep to that range themselves,
  // because under NDEBUG nothing here checks it.
  assert(i < numOfImports());
  return importStmts_[i];
}
std::vector<ImportStmt> const& ComponentStructureInfo::importStmts() const { return importStmts_; }
unsigned long ComponentStructureInfo::numOfDeclarationBlocks() const { return declarationBlocks_.size(); }
DeclarationBlock const& ComponentStructureInfo::declarationBlock(unsigned long i) const {
  assert(i < numOfDeclarationBlocks());
  return declarationBlocks_[i];
}
std::vector<ConnectionBlock> const& ComponentStructureInfo::connectionBlocks() const { return connectionBlocks_; }
std::vector<BranchBlock> const& ComponentStructureInfo::branchBlocks() const { return branchBlocks_; }

}  // namespace veltrix::compiler::core
