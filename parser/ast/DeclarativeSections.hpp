#pragma once

#include <string>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/AnnotationsBlock.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>
#include <veltrix/compiler/core/parser/ast/SemanticSections.hpp>

namespace veltrix::compiler::core {

// The body of a model or of a conditional branch: its blocks and its
// annotations blocks. Held by value; copies share the blocks' record. Its
// equality and hash are internal (detail/DeclarativeSectionsRelations.hpp):
// hashes first, then the blocks, then the annotations blocks.
class VELTRIX_CORE_API DeclarativeSections
    : public detail::ValueNode<DeclarativeSections, detail::Field<"semanticSections", SemanticSections>,
                               detail::Field<"annotationsBlocks", std::vector<AnnotationsBlock>>> {
 public:
  // The annotations blocks come seventh, between the modechart blocks and
  // the conditional sections; the other eight lists make a new record.
  DeclarativeSections(std::vector<DeclarationBlock> const& declarationBlocks,
                      std::vector<BranchBlock> const& branchBlocks,
                      std::vector<ConnectionBlock> const& connectionBlocks,
                      std::vector<EquationBlock> const& equationBlocks, std::vector<EventBlock> const& eventBlocks,
                      std::vector<ModechartBlock> const& modechartBlocks,
                      std::vector<AnnotationsBlock> const& annotationsBlocks,
                      std::vector<ConditionalSection> const& conditionalSections,
                      std::vector<ForLoop> const& forLoops);
  // Shares the record of `semanticSections`.
  DeclarativeSections(SemanticSections const& semanticSections, std::vector<AnnotationsBlock> const& annotationsBlocks);

  SemanticSections const& semanticSections() const;
  std::vector<DeclarationBlock> const& declarationBlocks() const;
  std::vector<BranchBlock> const& branchBlocks() const;
  std::vector<ConnectionBlock> const& connectionBlocks() const;
  std::vector<EquationBlock> const& equationBlocks() const;
  std::vector<EventBlock> const& eventBlocks() const;
  std::vector<ModechartBlock> const& modechartBlocks() const;
  std::vector<ConditionalSection> const& conditionalSections() const;
  std::vector<AnnotationsBlock> const& annotationsBlocks() const;
  // The blocks as SemanticSections prints them, then each annotations block
  // followed by "\n": annotations always come last.
  std::u16string string(unsigned long indent, unsigned long step) const;
};

}  // namespace veltrix::compiler::core
