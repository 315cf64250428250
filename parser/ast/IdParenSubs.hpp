#pragma once

#include <boost/optional.hpp>
#include <kerv/core/tmpl/Expressions.hpp>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/Ident.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>
#include <veltrix/compiler/core/parser/ast/ParenSubs.hpp>

namespace veltrix::compiler::core {

// One component of a variable's leading path: an identifier and the
// subscripts written right after it, if any.
class VELTRIX_CORE_API IdParenSubs : public detail::RecordNode<IdParenSubs, detail::Field<"ident", Ident>,
                                                               detail::Field<"subs", boost::optional<ParenSubs>>> {
 public:
  IdParenSubs(Ident const& ident, boost::optional<ParenSubs> subs);
  VELTRIX_AST_RECORD_NODE(IdParenSubs);

  Ident const& ident() const;
  boost::optional<ParenSubs> subs() const;
};

VELTRIX_AST_FAMILY(IdParenSubs);

// A dotted path of components, as the leading path of a variable.
using IdSubsPath = kerv::core::tmpl::Expressions<IdParenSubs>;

// A null path stays null and an empty one becomes null; otherwise the path
// becomes a new list of the components, each stripped.
VELTRIX_CORE_API void strip_annotation_inplace(IdSubsPath& path);

}  // namespace veltrix::compiler::core
