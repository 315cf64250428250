#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/RelativePathVariable.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ReservedName.hpp>

namespace veltrix::compiler::core {

RelativePathVariable::RelativePathVariable(qdf::Positive<unsigned long> const& depth, qdf::NbId const& id,
                                           boost::optional<ParenSubs> const& subs, qdf::Range const& range)
    : RecordNode(std::in_place, depth, id, subs, range) {}
VELTRIX_AST_DEFINE_RECORD_NODE(RelativePathVariable);

qdf::Positive<unsigned long> const& RelativePathVariable::depth() const { return std::get<0>(fields()); }
qdf::NbId const& RelativePathVariable::id() const { return std::get<1>(fields()); }
boost::optional<ParenSubs> const& RelativePathVariable::subs() const { return std::get<2>(fields()); }
qdf::Range RelativePathVariable::range() const { return std::get<3>(fields()).value(); }
qdf::Location RelativePathVariable::location() const { return std::get<3>(fields()).value().begin(); }

qdf::NbId const& RelativePathVariable::ctor() { return detail::reserved_name<"internal_relative_path__">(); }

}  // namespace veltrix::compiler::core
