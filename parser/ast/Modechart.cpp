/*
 * Holds the sections of a modechart in three lists, one for each kind, and prints them as a block.
 * Printing runs from string() through detail::printed to detail::append, which other nodes'
 * printers can also call to nest a modechart in their own text.
 */
#include <veltrix/compiler/core/parser/ast/Modechart.hpp>
#include <veltrix/compiler/core/parser/ast/detail/BlockText.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>

namespace veltrix::compiler::core {

Modechart::Modechart(std::vector<ModesSection> const& modesSections,
                     std::vector<TransitionsSection> const& transitionsSections,
                     std::vector<InitialSection> const& initialSections, qdf::Range const& range)
    : ValueNode(std::in_place, modesSections, transitionsSections, initialSections, range) {}
// Instantiates both Ranged and Located for this node. Located derives from Ranged, and the header
// only declares their accessors, so range() and location() both need their definitions from here.
VELTRIX_AST_DEFINE_LOCATED(Modechart);
VELTRIX_AST_DEFINE_RELATIONS(Modechart, equal, hash);

std::vector<ModesSection> const& Modechart::modesSections() const { return field<"modesSections">(); }
std::vector<TransitionsSection> const& Modechart::transitionsSections() const { return field<"transitionsSections">(); }
std::vector<InitialSection> const& Modechart::initialSections() const { return field<"initialSections">(); }

void detail::append(std::u16string& out, Modechart const& modechart, unsigned long indent, unsigned long step) {
  // Nothing can stand between the keyword and the first section, so the line end is part of the
  // opening text.
  open_block(out, indent, u"modechart\n");
  // The three calls fix the printed order of the kinds; within a kind the source order stays.
  append_nested(out, modechart.modesSections(), u"\n", indent, step);
  append_nested(out, modechart.transitionsSections(), u"\n", indent, step);
  append_nested(out, modechart.initialSections(), u"\n", indent, step);
  close_block(out, indent);
}

std::u16string Modechart::string(unsigned long indent, unsigned long step) const {
  return detail::printed(*this, indent, step);
}

}  // namespace veltrix::compiler::core
