#include <veltrix/compiler/core/parser/ast/UniquePathElement.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ReservedName.hpp>

namespace veltrix::compiler::core {

VELTRIX_AST_DEFINE_FAMILY(BaseClassPathElement);
VELTRIX_AST_DEFINE_FAMILY(MemberPathElement);
VELTRIX_AST_DEFINE_FAMILY(ArrayMemberPathElement);
VELTRIX_AST_DEFINE_FAMILY(UniquePathElement);

qdf::NbId const& BaseClassPathElement::id() { return detail::reserved_name<"base">(); }
qdf::NbId const& MemberPathElement::id() { return detail::reserved_name<"member">(); }
qdf::NbId const& ArrayMemberPathElement::id() { return detail::reserved_name<"arraymember">(); }

}  // namespace veltrix::compiler::core
