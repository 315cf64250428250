#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/FullPathVariable.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ReservedName.hpp>

namespace veltrix::compiler::core {

FullPathVariable::FullPathVariable(std::vector<UniquePath> const& paths, boost::optional<ParenSubs> const& subs,
                                   boost::optional<Variable> const& originalVariable, qdf::Range const& range)
    : RecordNode(std::in_place, paths, subs, originalVariable, range) {}
FullPathVariable::FullPathVariable(UniquePath const& path, boost::optional<ParenSubs> const& subs,
                                   boost::optional<Variable> const& originalVariable, qdf::Range const& range)
    : FullPathVariable(std::vector<UniquePath>{path}, subs, originalVariable, range) {}
VELTRIX_AST_DEFINE_RECORD_NODE(FullPathVariable);
VELTRIX_AST_DEFINE_LOCATED(FullPathVariable);
VELTRIX_AST_DEFINE_FAMILY(FullPathVariable);

std::vector<UniquePath> const& FullPathVariable::paths() const { return field<"paths">(); }
boost::optional<ParenSubs> const& FullPathVariable::subs() const { return field<"subs">(); }
boost::optional<Variable> const& FullPathVariable::originalVariable() const {
  return field<"originalVariable">().value();
}

qdf::NbId const& FullPathVariable::ctor() { return detail::reserved_name<"internal_full_path__">(); }

}  // namespace veltrix::compiler::core
