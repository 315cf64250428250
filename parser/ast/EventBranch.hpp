#pragma once

#include <kerv/core/tmpl/Expressions.hpp>
#include <qdf/Location.hpp>
#include <string>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/IdentValuePair.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core::detail {

// What the "when" and the "elsewhen" branches of a when clause share: a
// predicate and the assignments it guards, held by value; copies share the
// assignments. `Branch` is the class derived from it, whose static `keyword`
// ("when " or "elsewhen ") starts the branch's first line.
template <class Branch>
class VELTRIX_CORE_API EventBranch
    : public ValueNode<Branch, Field<"predicate", Expr>, Field<"body", kerv::core::tmpl::Expressions<IdentValuePair>>> {
 public:
  // `body` in source order; it may be empty.
  EventBranch(Expr const& predicate, kerv::core::tmpl::Expressions<IdentValuePair> const& body);

  Expr const& predicate() const;
  kerv::core::tmpl::Expressions<IdentValuePair> const& body() const;
  // Where the predicate begins, not the keyword.
  qdf::Location location() const;
  // The keyword and the predicate, then each assignment one step deeper and
  // ";", each on a line of its own; no "end".
  std::u16string string(unsigned long indent, unsigned long step) const;
};

}  // namespace veltrix::compiler::core::detail
