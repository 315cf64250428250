/*
 * Builds the annotation of named members and prints it as one line. string() hands over to
 * detail::printed, and the text itself is put together by detail::append, which reads the node
 * through its public accessors.
 */
#include <veltrix/compiler/core/parser/ast/MemberAnnotation.hpp>
#include <veltrix/compiler/core/parser/ast/detail/BlockText.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/MemberAnnotationRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>
#include <veltrix/compiler/core/parser/ast/detail/TextAppend.hpp>

namespace veltrix::compiler::core {

MemberAnnotation::MemberAnnotation(kerv::core::tmpl::Expressions<Ident> const& ids,
                                   kerv::core::tmpl::Expressions<IdentValuePair> const& attributes)
    : ValueNode(std::in_place, ids, attributes) {}
VELTRIX_AST_DEFINE_INTERNAL_RELATIONS(MemberAnnotation, equal, hash);

kerv::core::tmpl::Expressions<Ident> const& MemberAnnotation::ids() const { return field<"ids">(); }
kerv::core::tmpl::Expressions<IdentValuePair> const& MemberAnnotation::attributes() const {
  return field<"attributes">();
}

// With indent 2, the members x and y and the one pair a = 1, this gives "  [x, y] : a = 1;". No
// line end is written, so that is left to the caller.
void detail::append(std::u16string& out, MemberAnnotation const& annotation, unsigned long indent) {
  append_blanks(out, indent);
  append_names(out, annotation.ids(), u'[', u']');
  out += u" : ";
  // The separator stands only between pairs; the semicolon after the list closes the annotation
  // even when there are no pairs.
  append_joined(out, annotation.attributes(), u", ",
                [](std::u16string& text, IdentValuePair const& pair) { append(text, pair); });
  out += u';';
}

// The second parameter has no name because nothing is nested below an annotation, so there is no
// deeper level to indent.
std::u16string MemberAnnotation::string(unsigned long indent, unsigned long) const {
  return detail::printed(*this, indent);
}

}  // namespace veltrix::compiler::core
