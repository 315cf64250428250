/*
 * Builds, reads and prints the body of a section as eight lists, one per kind of block.
 * Construction and printing both rely on the order of the record's fields. Bodies nest through
 * conditional sections and for loops, so printing recurses through their append functions. Those
 * two classes are only declared in the header, and their full definitions are included here
 * because making, copying or destroying the lists needs them.
 */
#include <veltrix/compiler/core/parser/ast/ConditionalSection.hpp>
#include <veltrix/compiler/core/parser/ast/ForLoop.hpp>
#include <veltrix/compiler/core/parser/ast/SemanticSections.hpp>
#include <veltrix/compiler/core/parser/ast/detail/BlockText.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ConditionalSectionRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ForLoopRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>
#include <veltrix/compiler/core/parser/ast/detail/SemanticSectionsRelations.hpp>

namespace veltrix::compiler::core {

// The lists are handed on by position, so a new or moved field has to be changed in the same place
// here, in the class's field list and in the default constructor.
SemanticSections::SemanticSections(std::vector<DeclarationBlock> const& declarationBlocks,
                                   std::vector<BranchBlock> const& branchBlocks,
                                   std::vector<ConnectionBlock> const& connectionBlocks,
                                   std::vector<EquationBlock> const& equationBlocks,
                                   std::vector<EventBlock> const& eventBlocks,
                                   std::vector<ModechartBlock> const& modechartBlocks,
                                   std::vector<ConditionalSection> const& conditionalSections,
                                   std::vector<ForLoop> const& forLoops)
    : RecordNode(std::in_place, declarationBlocks, branchBlocks, connectionBlocks, equationBlocks, eventBlocks,
                 modechartBlocks, conditionalSections, forLoops) {}
// Delegates with one empty list per field.
SemanticSections::SemanticSections() : SemanticSections({}, {}, {}, {}, {}, {}, {}, {}) {}
VELTRIX_AST_DEFINE_RECORD_NODE(SemanticSections);
// Bodies contain sections that contain bodies, so these relations use the ones included for
// conditional sections and for loops.
VELTRIX_AST_DEFINE_INTERNAL_RELATIONS(SemanticSections, equal, hash);

std::vector<DeclarationBlock> const& SemanticSections::declarationBlocks() const {
  return field<"declarationBlocks">();
}
std::vector<BranchBlock> const& SemanticSections::branchBlocks() const { return field<"branchBlocks">(); }
std::vector<ConnectionBlock> const& SemanticSections::connectionBlocks() const { return field<"connectionBlocks">(); }
std::vector<EquationBlock> const& SemanticSections::equationBlocks() const { return field<"equationBlocks">(); }
std::vector<EventBlock> const& SemanticSections::eventBlocks() const { return field<"eventBlocks">(); }
std::vector<ModechartBlock> const& SemanticSections::modechartBlocks() const { return field<"modechartBlocks">(); }
std::vector<ConditionalSection> const& SemanticSections::conditionalSections() const {
  return field<"conditionalSections">();
}
std::vector<ForLoop> const& SemanticSections::forLoops() const { return field<"forLoops">(); }

// The fold over the comma operator runs left to right, which fixes the order: declaration blocks
// first, for loops last. An equation block written before a declaration block is therefore printed
// after it. Overloading picks the append for each kind, so a field added to the record is printed
// too, once its append is visible. The indent is passed on unchanged: the enclosing section has
// already added its step.
void detail::append(std::u16string& out, SemanticSections const& body, unsigned long indent, unsigned long step) {
  // Each kind by its own printer, in the order of the record's lists.
  std::apply(
      [&](auto const&... lists) {
        (append_elements(out, lists, u"\n",
                         [indent, step](std::u16string& text, auto const& block) { append(text, block, indent, step); }),
         ...);
      },
      NodeAccess::fields(body));
}

std::u16string SemanticSections::string(unsigned long indent, unsigned long step) const {
  return detail::printed(*this, indent, step);
}

}  // namespace veltrix::compiler::core
