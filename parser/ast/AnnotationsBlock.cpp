/*
 * Builds annotations blocks and prints them back as text. string() passes its indentation and step
 * to the shared printing helper, and append writes the keyword, the model's own pairs, the
 * members' annotations and the closing word in that order. Entries of the two kinds that
 * alternated in the source therefore come out grouped by kind.
 */
#include <veltrix/compiler/core/parser/ast/AnnotationsBlock.hpp>
#include <veltrix/compiler/core/parser/ast/detail/AnnotationsBlockRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/BlockText.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/MemberAnnotationRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>

namespace veltrix::compiler::core {

AnnotationsBlock::AnnotationsBlock(std::vector<IdentValuePair> const& classAnnotations,
                                   std::vector<MemberAnnotation> const& annotations, qdf::Location const& location)
    : ValueNode(std::in_place, classAnnotations, annotations, location) {}
VELTRIX_AST_DEFINE_INTERNAL_RELATIONS(AnnotationsBlock, equal, hash);

std::vector<IdentValuePair> const& AnnotationsBlock::classAnnotations() const { return field<"classAnnotations">(); }
std::vector<MemberAnnotation> const& AnnotationsBlock::annotations() const { return field<"annotations">(); }
qdf::Location AnnotationsBlock::location() const { return field<"location">().value(); }

void detail::append(std::u16string& out, AnnotationsBlock const& block, unsigned long indent, unsigned long step) {
  open_block(out, indent, u"annotations");
  // Ends the keyword's line even when both lists are empty, so the closing word gets a line of its
  // own.
  out += u'\n';
  // The model's own pairs stand level with the keyword; the members' one
  // step deeper.
  append_elements(out, block.classAnnotations(), u"\n", [indent](std::u16string& text, IdentValuePair const& pair) {
    append_blanks(text, indent);
    append(text, pair);
  });
  append_elements(out, block.annotations(), u"\n",
                  [indent, step](std::u16string& text, MemberAnnotation const& annotation) {
                    // The annotation receives its final indentation and not the step: with indent
                    // 2 and step 4 it is given 6, while the model's pairs stay at 2.
                    append(text, annotation, indent + step);
                  });
  close_block(out, indent);
}

std::u16string AnnotationsBlock::string(unsigned long indent, unsigned long step) const {
  return detail::printed(*this, indent, step);
}

}  // namespace veltrix::compiler::core
