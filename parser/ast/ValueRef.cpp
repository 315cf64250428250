/*
 * Builds references to model values and reads their parts back from a five-field record. The
 * default constructor goes through the full one, so the fields are filled in one place. The
 * reserved names come from static methods: they belong to the type and are not kept in the node.
 */
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/ValueRef.hpp>
#include <veltrix/compiler/core/parser/ast/detail/DefaultIdent.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ReservedName.hpp>

namespace veltrix::compiler::core {

ValueRef::ValueRef()
    : ValueRef(Ident(detail::default_id(), qdf::Range()), {}, boost::none, boost::none, qdf::Range()) {}
// Nothing here checks originalVariable against the other fields; to_valueref keeps them in step by
// building them all from one variable.
ValueRef::ValueRef(Ident const& id, kerv::core::tmpl::Expressions<IdValueIndices> const& leadingPath,
                   boost::optional<ValueRefTail> const& tail, boost::optional<Variable> const& originalVariable,
                   qdf::Range const& range)
    : RecordNode(std::in_place, id, leadingPath, tail, originalVariable, range) {}
VELTRIX_AST_DEFINE_RECORD_NODE(ValueRef);
VELTRIX_AST_DEFINE_RANGED(ValueRef);
VELTRIX_AST_DEFINE_FAMILY(ValueRef);

Ident const& ValueRef::id() const { return field<"id">(); }
kerv::core::tmpl::Expressions<IdValueIndices> const& ValueRef::leadingPath() const { return field<"leadingPath">(); }
boost::optional<ValueRefTail> const& ValueRef::tail() const { return field<"tail">(); }
// The field is wrapped in IgnoreValue, hence the value() call.
boost::optional<Variable> ValueRef::originalVariable() const { return field<"originalVariable">().value(); }
// For the path a.b with final identifier c this is a; with an empty path it is c. The emptiness
// test must come first, as front() needs an element.
Ident ValueRef::firstId() const { return leadingPath().empty() ? id() : leadingPath().front().ident(); }

qdf::NbId const& ValueRef::ctor() { return detail::reserved_name<"internal_value_ref__">(); }
qdf::NbId const& ValueRef::idTailCtor() { return detail::reserved_name<"internal_value_ref_id_tail__">(); }
qdf::NbId const& ValueRef::subsTailCtor() { return detail::reserved_name<"internal_value_ref_subs_tail__">(); }

}  // namespace veltrix::compiler::core
