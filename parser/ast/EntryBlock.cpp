/*
 * Stores a mode's entry actions with their source range and prints them as a block through the
 * shared statement-block helper.
 */
#include <veltrix/compiler/core/parser/ast/EntryBlock.hpp>
#include <veltrix/compiler/core/parser/ast/detail/BlockText.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>

namespace veltrix::compiler::core {

EntryBlock::EntryBlock(kerv::core::tmpl::Expressions<IdentValuePair> const& actions, qdf::Range const& range)
    : ValueNode(std::in_place, actions, range) {}
VELTRIX_AST_DEFINE_RELATIONS(EntryBlock, equal, hash);

kerv::core::tmpl::Expressions<IdentValuePair> const& EntryBlock::actions() const { return field<"actions">(); }
// Stored bare, with no IgnoreValue around it, so the same actions at two places make unequal
// blocks.
qdf::Range EntryBlock::range() const { return field<"range">(); }

void detail::append(std::u16string& out, EntryBlock const& block, unsigned long indent, unsigned long step) {
  // The callback writes just the action and gets no indent; layout is the helper's part. With
  // indent 2 and step 2, entry follows 2 blanks and each action 4.
  append_statement_block(out, indent, step, u"entry", block.actions(),
                         [](std::u16string& text, IdentValuePair const& action) { append(text, action); });
}

std::u16string EntryBlock::string(unsigned long indent, unsigned long step) const {
  return detail::printed(*this, indent, step);
}

}  // namespace veltrix::compiler::core
