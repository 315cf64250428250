#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/ObjectRef.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ReservedName.hpp>

namespace veltrix::compiler::core {

ObjectRef::ObjectRef(kerv::core::tmpl::Expressions1<IdValueIndices> const& ref,
                     boost::optional<Variable> const& originalVariable, qdf::Range const& range)
    : RecordNode(std::in_place, ref, originalVariable, range) {}
VELTRIX_AST_DEFINE_RECORD_NODE(ObjectRef);
VELTRIX_AST_DEFINE_RANGED(ObjectRef);
VELTRIX_AST_DEFINE_FAMILY(ObjectRef);

kerv::core::tmpl::Expressions1<IdValueIndices> const& ObjectRef::ref() const { return field<"ref">(); }
boost::optional<Variable> ObjectRef::originalVariable() const { return field<"originalVariable">().value(); }
Ident ObjectRef::firstId() const { return ref().front().ident(); }

qdf::NbId const& ObjectRef::ctor() { return detail::reserved_name<"internal_object_ref__">(); }

}  // namespace veltrix::compiler::core
