#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/ParenSubs.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>

namespace veltrix::compiler::core {

ParenSubs::ParenSubs(std::vector<Subscript> const& subs, qdf::Range const& range)
    : RecordNode(std::in_place, subs, range) {}
VELTRIX_AST_DEFINE_RECORD_NODE(ParenSubs);

std::vector<Subscript> const& ParenSubs::subs() const { return std::get<0>(fields()); }
qdf::Range ParenSubs::range() const { return std::get<1>(fields()).value(); }

}  // namespace veltrix::compiler::core
