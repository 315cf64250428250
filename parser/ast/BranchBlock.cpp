/*
 * Holds the through statements of a branches section and prints them. The count, the emptiness
 * test and the indexed access all read the one stored list, so they agree with each other.
 */
#include <cassert>
#include <veltrix/compiler/core/parser/ast/BranchBlock.hpp>
#include <veltrix/compiler/core/parser/ast/ToStringContext.hpp>
#include <veltrix/compiler/core/parser/ast/detail/BlockText.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>

namespace veltrix::compiler::core {

BranchBlock::BranchBlock(std::vector<Through> const& throughs, qdf::Location const& location)
    : RecordNode(std::in_place, throughs, location) {}
VELTRIX_AST_DEFINE_RECORD_NODE(BranchBlock);
VELTRIX_AST_DEFINE_RELATIONS(BranchBlock, equal, hash);

qdf::Location BranchBlock::location() const { return field<"location">().value(); }
std::vector<Through> const& BranchBlock::throughs() const { return field<"throughs">(); }
unsigned long BranchBlock::numOfThroughs() const { return throughs().size(); }
bool BranchBlock::isEmpty() const { return throughs().empty(); }
Through const& BranchBlock::through(unsigned long i) const {
  // Keeping the index in range is the caller's duty: under NDEBUG the assert disappears and the
  // vector's operator[] checks nothing. An empty block has no valid index.
  assert(i < numOfThroughs());
  return throughs()[i];
}

void detail::append(std::u16string& out, BranchBlock const& block, unsigned long indent, unsigned long step) {
  // One default context serves all the statements; the lambda holds it by reference, so it has to
  // live until the helper returns.
  ToStringContext const context;
  append_statement_block(out, indent, step, u"branches", block.throughs(),
                         [&context](std::u16string& text, Through const& through) { append(text, through, context); });
}

std::u16string BranchBlock::string(unsigned long indent, unsigned long step) const {
  return detail::printed(*this, indent, step);
}

}  // namespace veltrix::compiler::core
