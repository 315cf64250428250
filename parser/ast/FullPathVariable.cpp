#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/FullPathVariable.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ReservedName.hpp>

namespace veltrix::compiler::core {

FullPathVariable::FullPathVariable(std::vector<UniquePath> const& paths, boost::optional<ParenSubs> const& subs,
                                   boost::optional<Variable> const& originalVariable, qdf::Range const& range)
    : RecordNode(std::in_place, paths, subs, originalVariable, range) {}
FullPathVariable::FullPathVariable(UniquePath const& path, boost::optional<ParenSubs> const& subs,
                                   boost::optional<Variable> const& originalVariable, qdf::Range const& range)
    : FullPathVariable(std::vector<UniquePath>{path}, subs, originalVariable, range) {}
VELTRIX_AST_DEFINE_RECORD_NODE(FullPathVariable);

std::vector<UniquePath> const& FullPathVariable::paths() const { return std::get<0>(fields()); }
boost::optional<ParenSubs> const& FullPathVariable::subs() const { return std::get<1>(fields()); }
boost::optional<Variable> const& FullPathVariable::originalVariable() const { return std::get<2>(fields()).value(); }
qdf::Range FullPathVariable::range() const { return std::get<3>(fields()).value(); }
qdf::Location FullPathVariable::location() const { return std::get<3>(fields()).value().begin(); }

qdf::NbId const& FullPathVariable::ctor() { return detail::reserved_name<"internal_full_path__">(); }

}  // namespace veltrix::compiler::core
