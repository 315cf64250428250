#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/MRVIndex.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ReservedName.hpp>

namespace veltrix::compiler::core {

MRVIndex::MRVIndex(Expr const& expr, unsigned long const& rvIndex, unsigned long const& numRvs, qdf::Range const& range)
    : RecordNode(std::in_place, expr, rvIndex, numRvs, range) {}
VELTRIX_AST_DEFINE_RECORD_NODE(MRVIndex);

qdf::NbId const& MRVIndex::ctor() { return detail::reserved_name<"internal_mrv_index__">(); }

Expr const& MRVIndex::expr() const { return std::get<0>(fields()); }
unsigned long MRVIndex::rvIndex() const { return std::get<1>(fields()); }
unsigned long MRVIndex::numRvs() const { return std::get<2>(fields()); }
qdf::Range const& MRVIndex::range() const { return std::get<3>(fields()).value(); }
qdf::Location MRVIndex::location() const { return range().begin(); }

}  // namespace veltrix::compiler::core
