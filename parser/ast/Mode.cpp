/*
 * Holds one mode declaration, its names with their equation and entry blocks, and prints it back
 * as a block. string() calls detail::printed with the node, and detail::append writes the parts in
 * a fixed order, passing indent and step on to the nested blocks.
 */
#include <veltrix/compiler/core/parser/ast/Mode.hpp>
#include <veltrix/compiler/core/parser/ast/detail/BlockText.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>

namespace veltrix::compiler::core {

Mode::Mode(kerv::core::tmpl::Expressions<Ident> const& ids, std::vector<EquationBlock> const& equationBlocks,
           std::vector<EntryBlock> const& entryBlocks, qdf::Range const& range)
    : ValueNode(std::in_place, ids, equationBlocks, entryBlocks, range) {}
VELTRIX_AST_DEFINE_RANGED(Mode);
VELTRIX_AST_DEFINE_RELATIONS(Mode, equal, hash);

kerv::core::tmpl::Expressions<Ident> const& Mode::ids() const { return field<"ids">(); }
std::vector<EquationBlock> const& Mode::equationBlocks() const { return field<"equationBlocks">(); }
std::vector<EntryBlock> const& Mode::entryBlocks() const { return field<"entryBlocks">(); }

void detail::append(std::u16string& out, Mode const& mode, unsigned long indent, unsigned long step) {
  open_block(out, indent, u"mode ");
  // The braces are used only when there is not exactly one name: "mode a", but "mode {a, b}".
  append_names(out, mode.ids(), u'{', u'}');
  out += u'\n';
  // Equation blocks come before entry blocks whatever their order in the source, because the node
  // keeps two separate lists.
  append_nested(out, mode.equationBlocks(), u"\n", indent, step);
  append_nested(out, mode.entryBlocks(), u"\n", indent, step);
  close_block(out, indent);
}

std::u16string Mode::string(unsigned long indent, unsigned long step) const {
  return detail::printed(*this, indent, step);
}

}  // namespace veltrix::compiler::core
