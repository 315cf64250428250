#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/ValueRef.hpp>
#include <veltrix/compiler/core/parser/ast/detail/DefaultIdent.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ReservedName.hpp>

namespace veltrix::compiler::core {

ValueRef::ValueRef()
    : ValueRef(Ident(detail::default_id(), qdf::Range()), {}, boost::none, boost::none, qdf::Range()) {}
ValueRef::ValueRef(Ident const& id, kerv::core::tmpl::Expressions<IdValueIndices> const& leadingPath,
                   boost::optional<ValueRefTail> const& tail, boost::optional<Variable> const& originalVariable,
                   qdf::Range const& range)
    : RecordNode(std::in_place, id, leadingPath, tail, originalVariable, range) {}
VELTRIX_AST_DEFINE_RECORD_NODE(ValueRef);

Ident const& ValueRef::id() const { return std::get<0>(fields()); }
kerv::core::tmpl::Expressions<IdValueIndices> const& ValueRef::leadingPath() const { return std::get<1>(fields()); }
boost::optional<ValueRefTail> const& ValueRef::tail() const { return std::get<2>(fields()); }
boost::optional<Variable> ValueRef::originalVariable() const { return std::get<3>(fields()).value(); }
qdf::Range ValueRef::range() const { return std::get<4>(fields()).value(); }
Ident ValueRef::firstId() const { return leadingPath().empty() ? id() : leadingPath().front().ident(); }

qdf::NbId const& ValueRef::ctor() { return detail::reserved_name<"internal_value_ref__">(); }
qdf::NbId const& ValueRef::idTailCtor() { return detail::reserved_name<"internal_value_ref_id_tail__">(); }
qdf::NbId const& ValueRef::subsTailCtor() { return detail::reserved_name<"internal_value_ref_subs_tail__">(); }

}  // namespace veltrix::compiler::core
