/*
 * Builds the record for one path component and reads its fields back by name; stripping a whole
 * path is left to the shared family code, which works on the caller's own path.
 */
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/IdParenSubs.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>

namespace veltrix::compiler::core {

IdParenSubs::IdParenSubs(Ident const& ident, boost::optional<ParenSubs> subs)
    : RecordNode(std::in_place, ident, std::move(subs)) {}
VELTRIX_AST_DEFINE_RECORD_NODE(IdParenSubs);
VELTRIX_AST_DEFINE_FAMILY(IdParenSubs);

Ident const& IdParenSubs::ident() const { return field<"ident">(); }
// Returned by value, so keep the result in a variable before taking a reference into it.
boost::optional<ParenSubs> IdParenSubs::subs() const { return field<"subs">(); }

void strip_annotation_inplace(IdSubsPath& path) { detail::Family::stripField(path); }

}  // namespace veltrix::compiler::core
