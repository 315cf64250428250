/*
 * Stores a block of equations as a record and prints it. The accessors read the record's fields,
 * and the filtered lists are built by the shared item-list helpers. Printing opens the block, adds
 * the attributes, hands each item to the item printer one step deeper, and closes at the block's
 * own indentation.
 */
#include <cassert>
#include <veltrix/compiler/core/parser/ast/EquationBlock.hpp>
#include <veltrix/compiler/core/parser/ast/ToStringContext.hpp>
#include <veltrix/compiler/core/parser/ast/detail/BlockText.hpp>
#include <veltrix/compiler/core/parser/ast/detail/EqnItemLists.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>

namespace veltrix::compiler::core {

EquationBlock::EquationBlock(std::vector<EqnItem> const& eqnItems,
                             kerv::core::tmpl::Expressions<IdentValuePair> const& attributes,
                             qdf::Location const& location)
    : RecordNode(std::in_place, eqnItems, attributes, location) {}
VELTRIX_AST_DEFINE_RECORD_NODE(EquationBlock);
VELTRIX_AST_DEFINE_RELATIONS(EquationBlock, equal, hash);

// The location is stored in a wrapper that keeps it out of comparison and hashing, hence the
// value() call.
qdf::Location EquationBlock::location() const { return field<"location">().value(); }
kerv::core::tmpl::Expressions<IdentValuePair> const& EquationBlock::attributes() const { return field<"attributes">(); }
std::vector<EqnItem> const& EquationBlock::eqnItems() const { return field<"eqnItems">(); }
bool EquationBlock::isEmpty() const { return eqnItems().empty(); }
unsigned long EquationBlock::numOfEqnItems() const { return eqnItems().size(); }
EqnItem const& EquationBlock::eqnItem(unsigned long i) const {
  // The assert is compiled out under NDEBUG, so callers must keep to the bound themselves.
  assert(i < numOfEqnItems());
  return eqnItems()[i];
}
// Both filtered lists are built anew on each call; keep the result when looping over it.
std::vector<Expr> EquationBlock::eqnExprs() const { return detail::exprs_of(eqnItems()); }
std::vector<EqnAssertion> EquationBlock::eqnAssertions() const { return detail::assertions_of(eqnItems()); }

void detail::append(std::u16string& out, EquationBlock const& block, unsigned long indent, unsigned long step) {
  open_block(out, indent, u"equations ");
  append_attributes(out, block.attributes());
  out += u'\n';
  // Each item writes its own indentation, and nested items step on from it.
  ToStringContext context;
  // With indent 4 and step 2, items start at column offset 6 and nested levels add 2 more. One
  // context serves the whole list, since the item printer takes it by value and cannot alter it
  // for the next item.
  context.indent(Indentation{indent + step});
  context.increment(Increment{step});
  append_elements(out, block.eqnItems(), u";\n",
                  [&context](std::u16string& text, EqnItem const& item) { append(text, item, context); });
  close_block(out, indent);
}

std::u16string EquationBlock::string(unsigned long indent, unsigned long step) const {
  return detail::printed(*this, indent, step);
}

}  // namespace veltrix::compiler::core
