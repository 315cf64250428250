/*
 * Implements the when clause as a value node over its first branch and its elsewhen branches, with
 * accessors that read those fields and printing that string hands to the append overload.
 */
#include <veltrix/compiler/core/parser/ast/WhenClause.hpp>
#include <veltrix/compiler/core/parser/ast/detail/BlockText.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>

namespace veltrix::compiler::core {

WhenClause::WhenClause(WhenBranch const& whenBranch, std::vector<ElseWhenBranch> const& elseWhens)
    : ValueNode(std::in_place, whenBranch, elseWhens) {}
VELTRIX_AST_DEFINE_RELATIONS(WhenClause, equal, hash);

WhenBranch const& WhenClause::whenBranch() const { return field<"whenBranch">(); }
std::vector<ElseWhenBranch> const& WhenClause::elseWhens() const { return field<"elseWhens">(); }

// Branches share one indent and are not closed individually, so the single close_block after the
// loop ends the whole clause, even without elsewhen branches.
void detail::append(std::u16string& out, WhenClause const& clause, unsigned long indent, unsigned long step) {
  append(out, clause.whenBranch(), indent, step);
  for (ElseWhenBranch const& branch : clause.elseWhens()) append(out, branch, indent, step);
  close_block(out, indent);
}

std::u16string WhenClause::string(unsigned long indent, unsigned long step) const {
  return detail::printed(*this, indent, step);
}

}  // namespace veltrix::compiler::core
