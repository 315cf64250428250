/*
 * Builds and prints one definitions section of a function. The append overload does the printing:
 * it writes the keyword line, then the items one step deeper, then the closing line at the outer
 * indent.
 */
#include <veltrix/compiler/core/parser/ast/DefinitionsBlock.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/ToStringContext.hpp>
#include <veltrix/compiler/core/parser/ast/detail/BlockText.hpp>
#include <veltrix/compiler/core/parser/ast/detail/DefinitionsBlockRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>
#include <veltrix/compiler/core/parser/parse/Kind.hpp>

namespace veltrix::compiler::core {

DefinitionsBlock::DefinitionsBlock(kerv::core::tmpl::Expressions<FunctionEqnItem> const& items,
                                   kerv::core::tmpl::Expressions<IdentValuePair> const& attributes,
                                   qdf::Location const& location)
    : RecordNode(std::in_place, items, attributes, location) {}
VELTRIX_AST_DEFINE_RECORD_NODE(DefinitionsBlock);
VELTRIX_AST_DEFINE_INTERNAL_RELATIONS(DefinitionsBlock, equal);

kerv::core::tmpl::Expressions<FunctionEqnItem> const& DefinitionsBlock::items() const { return field<"items">(); }
kerv::core::tmpl::Expressions<IdentValuePair> const& DefinitionsBlock::attributes() const {
  return field<"attributes">();
}
// The field is wrapped in IgnoreValue, which keeps the location out of equality, so value() has to
// unwrap it.
qdf::Location DefinitionsBlock::location() const { return field<"location">().value(); }

// With indent 2 and step 2 the keyword and the end stand after 2 blanks and each item after 4.
void detail::append(std::u16string& out, DefinitionsBlock const& block, unsigned long indent, unsigned long step) {
  open_block(out, indent, kind_image(Kind::DEFINITIONS));
  // Written even when there are no attributes, so the keyword line then ends in a blank.
  out += u' ';
  append_attributes(out, block.attributes());
  out += u'\n';
  // One context serves all items; their blanks are added by hand below.
  ToStringContext const context;
  append_elements(out, block.items(), u"\n", [&](std::u16string& text, FunctionEqnItem const& item) {
    append_blanks(text, indent + step);
    append(text, item, context);
  });
  close_block(out, indent);
  out += u" \n";
}

std::u16string DefinitionsBlock::string(unsigned long indent, unsigned long step) const {
  return detail::printed(*this, indent, step);
}

}  // namespace veltrix::compiler::core
