/*
 * Defines the record behind a parenthesised subscript list: the constructor fills both fields in
 * their declared order, and the accessor reads the list back by field name.
 */
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/ParenSubs.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>

namespace veltrix::compiler::core {

ParenSubs::ParenSubs(std::vector<Subscript> const& subs, qdf::Range const& range)
    : RecordNode(std::in_place, subs, range) {}
VELTRIX_AST_DEFINE_RECORD_NODE(ParenSubs);
VELTRIX_AST_DEFINE_RANGED(ParenSubs);
VELTRIX_AST_DEFINE_FAMILY(ParenSubs);

std::vector<Subscript> const& ParenSubs::subs() const { return field<"subs">(); }

}  // namespace veltrix::compiler::core
