/*
 * Stores the body as a pair, one SemanticSections value and one list of annotations blocks, and
 * presents the two as a single set of lists. The block accessors forward to the first half, so no
 * block list is kept twice. The text is built by the append overload, which prints the first half
 * and then the second, whatever order the source had them in.
 */
#include <veltrix/compiler/core/parser/ast/DeclarativeSections.hpp>
#include <veltrix/compiler/core/parser/ast/detail/AnnotationsBlockRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/BlockText.hpp>
#include <veltrix/compiler/core/parser/ast/detail/DeclarativeSectionsRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>
#include <veltrix/compiler/core/parser/ast/detail/SemanticSectionsRelations.hpp>

namespace veltrix::compiler::core {

// Takes the annotations list out of the middle and passes the other eight on in the order they
// came. The conditional sections, eighth here, are therefore the seventh argument of
// SemanticSections. A new kind of block has to be added to both argument lists at the same
// position.
DeclarativeSections::DeclarativeSections(std::vector<DeclarationBlock> const& declarationBlocks,
                                         std::vector<BranchBlock> const& branchBlocks,
                                         std::vector<ConnectionBlock> const& connectionBlocks,
                                         std::vector<EquationBlock> const& equationBlocks,
                                         std::vector<EventBlock> const& eventBlocks,
                                         std::vector<ModechartBlock> const& modechartBlocks,
                                         std::vector<AnnotationsBlock> const& annotationsBlocks,
                                         std::vector<ConditionalSection> const& conditionalSections,
                                         std::vector<ForLoop> const& forLoops)
    : DeclarativeSections(SemanticSections(declarationBlocks, branchBlocks, connectionBlocks, equationBlocks,
                                           eventBlocks, modechartBlocks, conditionalSections, forLoops),
                          annotationsBlocks) {}
// The delegation above ends here. The arguments after std::in_place follow the order of the Field
// entries in the class declaration.
DeclarativeSections::DeclarativeSections(SemanticSections const& semanticSections,
                                         std::vector<AnnotationsBlock> const& annotationsBlocks)
    : ValueNode(std::in_place, semanticSections, annotationsBlocks) {}
VELTRIX_AST_DEFINE_INTERNAL_RELATIONS(DeclarativeSections, equal, hash);

SemanticSections const& DeclarativeSections::semanticSections() const { return field<"semanticSections">(); }
// Returns a reference and copies no list here, as do the accessors below. A caller should keep the
// body alive while it uses the result.
std::vector<DeclarationBlock> const& DeclarativeSections::declarationBlocks() const {
  return semanticSections().declarationBlocks();
}
std::vector<BranchBlock> const& DeclarativeSections::branchBlocks() const { return semanticSections().branchBlocks(); }
std::vector<ConnectionBlock> const& DeclarativeSections::connectionBlocks() const {
  return semanticSections().connectionBlocks();
}
std::vector<EquationBlock> const& DeclarativeSections::equationBlocks() const {
  return semanticSections().equationBlocks();
}
std::vector<EventBlock> const& DeclarativeSections::eventBlocks() const { return semanticSections().eventBlocks(); }
std::vector<ModechartBlock> const& DeclarativeSections::modechartBlocks() const {
  return semanticSections().modechartBlocks();
}
std::vector<ConditionalSection> const& DeclarativeSections::conditionalSections() const {
  return semanticSections().conditionalSections();
}
std::vector<AnnotationsBlock> const& DeclarativeSections::annotationsBlocks() const {
  return field<"annotationsBlocks">();
}

// Both halves get the same indent because annotations blocks stand at the level of the other
// blocks, not below them.
void detail::append(std::u16string& out, DeclarativeSections const& body, unsigned long indent, unsigned long step) {
  append(out, body.semanticSections(), indent, step);
  // The callback receives only the text and one block, so indent and step travel in the capture.
  // Two blocks A and B give A, line end, B, line end; an empty list adds nothing.
  append_elements(out, body.annotationsBlocks(), u"\n", [indent, step](std::u16string& text, AnnotationsBlock const& block) {
    append(text, block, indent, step);
  });
}

std::u16string DeclarativeSections::string(unsigned long indent, unsigned long step) const {
  return detail::printed(*this, indent, step);
}

}  // namespace veltrix::compiler::core
