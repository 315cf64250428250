#pragma once

#include <string>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/BranchBlock.hpp>
#include <veltrix/compiler/core/parser/ast/ConnectionBlock.hpp>
#include <veltrix/compiler/core/parser/ast/DeclarationBlock.hpp>
#include <veltrix/compiler/core/parser/ast/EquationBlock.hpp>
#include <veltrix/compiler/core/parser/ast/EventBlock.hpp>
#include <veltrix/compiler/core/parser/ast/ModechartBlock.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

// Bodies hold conditional sections and for loops, which hold bodies: the
// record, defined in the source, breaks the cycle. Code that makes or drops
// lists of them includes ConditionalSection.hpp and ForLoop.hpp.
class ConditionalSection;
class ForLoop;

// The blocks of a body, each kind in a list of its own in source order; how
// the kinds were interleaved is not kept. The body of a for loop, and with
// the annotations blocks (DeclarativeSections) that of a model and of a
// conditional branch. Its equality and hash are internal
// (detail/SemanticSectionsRelations.hpp): the same record, or the eight
// lists in order.
class VELTRIX_CORE_API SemanticSections
    : public detail::RecordNode<SemanticSections, detail::Field<"declarationBlocks", std::vector<DeclarationBlock>>,
                                detail::Field<"branchBlocks", std::vector<BranchBlock>>,
                                detail::Field<"connectionBlocks", std::vector<ConnectionBlock>>,
                                detail::Field<"equationBlocks", std::vector<EquationBlock>>,
                                detail::Field<"eventBlocks", std::vector<EventBlock>>,
                                detail::Field<"modechartBlocks", std::vector<ModechartBlock>>,
                                detail::Field<"conditionalSections", std::vector<ConditionalSection>>,
                                detail::Field<"forLoops", std::vector<ForLoop>>> {
 public:
  SemanticSections(std::vector<DeclarationBlock> const& declarationBlocks,
                   std::vector<BranchBlock> const& branchBlocks,
                   std::vector<ConnectionBlock> const& connectionBlocks,
                   std::vector<EquationBlock> const& equationBlocks, std::vector<EventBlock> const& eventBlocks,
                   std::vector<ModechartBlock> const& modechartBlocks,
                   std::vector<ConditionalSection> const& conditionalSections,
                   std::vector<ForLoop> const& forLoops);
  // Eight empty lists, in a record of its own.
  SemanticSections();
  VELTRIX_AST_RECORD_NODE(SemanticSections);

  std::vector<DeclarationBlock> const& declarationBlocks() const;
  std::vector<BranchBlock> const& branchBlocks() const;
  std::vector<ConnectionBlock> const& connectionBlocks() const;
  std::vector<EquationBlock> const& equationBlocks() const;
  std::vector<EventBlock> const& eventBlocks() const;
  std::vector<ModechartBlock> const& modechartBlocks() const;
  std::vector<ConditionalSection> const& conditionalSections() const;
  std::vector<ForLoop> const& forLoops() const;
  // Every block at `indent`, grouped by kind in the order of the lists, each
  // followed by "\n"; nothing for an empty body.
  std::u16string string(unsigned long indent, unsigned long step) const;
};

}  // namespace veltrix::compiler::core
