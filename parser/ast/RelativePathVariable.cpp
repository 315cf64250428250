/*
 * Defines the record node for a member reached by a depth and an identifier. The constructor fills
 * the four fields by position, the accessors read them by name, and the macros supply the members
 * and functions that node classes have in common.
 */
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/RelativePathVariable.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ReservedName.hpp>

namespace veltrix::compiler::core {

RelativePathVariable::RelativePathVariable(qdf::Positive<unsigned long> const& depth, qdf::NbId const& id,
                                           boost::optional<ParenSubs> const& subs, qdf::Range const& range)
    : RecordNode(std::in_place, depth, id, subs, range) {}
VELTRIX_AST_DEFINE_RECORD_NODE(RelativePathVariable);
VELTRIX_AST_DEFINE_LOCATED(RelativePathVariable);
VELTRIX_AST_DEFINE_FAMILY(RelativePathVariable);

qdf::Positive<unsigned long> const& RelativePathVariable::depth() const { return field<"depth">(); }
qdf::NbId const& RelativePathVariable::id() const { return field<"id">(); }
// Unset when no parentheses were written, which differs from an empty list.
boost::optional<ParenSubs> const& RelativePathVariable::subs() const { return field<"subs">(); }

// Depends on no node, so the name can be asked for without having one.
qdf::NbId const& RelativePathVariable::ctor() { return detail::reserved_name<"internal_relative_path__">(); }

}  // namespace veltrix::compiler::core
