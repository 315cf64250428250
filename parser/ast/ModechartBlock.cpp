/*
 * Holds the named modecharts of a model with the attributes of their block, and prints them as one
 * block. detail::append writes the head and the end itself and leaves each declaration to
 * append_nested, with the indent and step it was given.
 */
#include <veltrix/compiler/core/parser/ast/ModechartBlock.hpp>
#include <veltrix/compiler/core/parser/ast/detail/BlockText.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>

namespace veltrix::compiler::core {

ModechartBlock::ModechartBlock(kerv::core::tmpl::Expressions<IdentValuePair> const& attributes,
                               std::vector<ModechartDeclaration> const& declarations, qdf::Location const& location)
    : ValueNode(std::in_place, attributes, declarations, location) {}
VELTRIX_AST_DEFINE_RELATIONS(ModechartBlock, equal, hash);

kerv::core::tmpl::Expressions<IdentValuePair> const& ModechartBlock::attributes() const {
  return field<"attributes">();
}
std::vector<ModechartDeclaration> const& ModechartBlock::declarations() const { return field<"declarations">(); }
// The field wraps the location in IgnoreValue to keep it out of comparisons; value() takes it out
// again, and the caller gets a copy.
qdf::Location ModechartBlock::location() const { return field<"location">().value(); }

void detail::append(std::u16string& out, ModechartBlock const& block, unsigned long indent, unsigned long step) {
  open_block(out, indent, u"modecharts");
  // The attributes belong to the keyword's line, so the line end follows them and is written even
  // when there are none.
  append_attributes(out, block.attributes());
  out += u'\n';
  append_nested(out, block.declarations(), u"\n", indent, step);
  close_block(out, indent);
}

std::u16string ModechartBlock::string(unsigned long indent, unsigned long step) const {
  return detail::printed(*this, indent, step);
}

}  // namespace veltrix::compiler::core
