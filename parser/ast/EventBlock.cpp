/*
 * Keeps the when-clauses of an events block in a record and prints them as a list block.
 */
#include <veltrix/compiler/core/parser/ast/EventBlock.hpp>
#include <veltrix/compiler/core/parser/ast/detail/BlockText.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>

namespace veltrix::compiler::core {

EventBlock::EventBlock(std::vector<WhenClause> const& events, qdf::Location const& location)
    : RecordNode(std::in_place, events, location) {}
VELTRIX_AST_DEFINE_RECORD_NODE(EventBlock);
VELTRIX_AST_DEFINE_RELATIONS(EventBlock, equal, hash);

std::vector<WhenClause> const& EventBlock::events() const { return field<"events">(); }
qdf::Location const& EventBlock::location() const { return field<"location">().value(); }

void detail::append(std::u16string& out, EventBlock const& block, unsigned long indent, unsigned long step) {
  // The keyword brings its own line end because no attributes can follow it, so the list helper
  // can write the whole block. With indent 2 and step 2, the clauses stand at 4.
  append_list_block(out, u"events\n", block.events(), u";\n", indent, step);
}

std::u16string EventBlock::string(unsigned long indent, unsigned long step) const {
  return detail::printed(*this, indent, step);
}

}  // namespace veltrix::compiler::core
