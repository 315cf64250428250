#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/FullPathVariable.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>

namespace veltrix::compiler::core {

FullPathVariable::FullPathVariable(std::vector<kerv::core::tmpl::Expressions1<UniquePathElement>> const& paths,
                                   boost::optional<ParenSubs> const& subs,
                                   boost::optional<Variable> const& originalVariable, qdf::Range const& range)
    : RecordNode(std::in_place, paths, subs, originalVariable, range) {}
VELTRIX_AST_DEFINE_RECORD_NODE(FullPathVariable);

std::vector<kerv::core::tmpl::Expressions1<UniquePathElement>> const& FullPathVariable::paths() const {
  return std::get<0>(fields());
}
boost::optional<ParenSubs> const& FullPathVariable::subs() const { return std::get<1>(fields()); }
boost::optional<Variable> const& FullPathVariable::originalVariable() const { return std::get<2>(fields()).value(); }
qdf::Range FullPathVariable::range() const { return std::get<3>(fields()).value(); }

}  // namespace veltrix::compiler::core
