#include <veltrix/compiler/core/parser/ast/UniquePathElement.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ReservedName.hpp>

namespace veltrix::compiler::core {

qdf::NbId const& BaseClassPathElement::id() { return detail::reserved_name<"base">(); }
qdf::NbId const& MemberPathElement::id() { return detail::reserved_name<"member">(); }
qdf::NbId const& ArrayMemberPathElement::id() { return detail::reserved_name<"arraymember">(); }

}  // namespace veltrix::compiler::core
