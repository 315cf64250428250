/*
 * Defines the node that selects one of several returned values: its four values go into one shared
 * record, and the accessors read them back by field name.
 */
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/MRVIndex.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ReservedName.hpp>

namespace veltrix::compiler::core {

// The arguments follow the field order of the RecordNode base. rvIndex and numRvs have the same
// type, so swapping them would still compile.
MRVIndex::MRVIndex(Expr const& expr, unsigned long const& rvIndex, unsigned long const& numRvs, qdf::Range const& range)
    : RecordNode(std::in_place, expr, rvIndex, numRvs, range) {}
VELTRIX_AST_DEFINE_RECORD_NODE(MRVIndex);
VELTRIX_AST_DEFINE_LOCATED(MRVIndex);
VELTRIX_AST_DEFINE_FAMILY(MRVIndex);

qdf::NbId const& MRVIndex::ctor() { return detail::reserved_name<"internal_mrv_index__">(); }

Expr const& MRVIndex::expr() const { return field<"expr">(); }
unsigned long MRVIndex::rvIndex() const { return field<"rvIndex">(); }
unsigned long MRVIndex::numRvs() const { return field<"numRvs">(); }

}  // namespace veltrix::compiler::core
