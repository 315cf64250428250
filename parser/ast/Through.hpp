#pragma once

#include <qdf/Location.hpp>
#include <string>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/IdParenSubs.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>
#include <veltrix/compiler/core/parser/ast/ThroughLeaf.hpp>

namespace veltrix::compiler::core {

class ToStringContext;

// lhs : from -> to, a statement of a branches block: the through variable
// and the two ends between which it flows.
class VELTRIX_CORE_API Through
    : public detail::RecordNode<Through, detail::Field<"lhs", IdParenSubs>, detail::Field<"from", ThroughLeaf>,
                                detail::Field<"to", ThroughLeaf>,
                                detail::Field<"location", detail::IgnoreValue<qdf::Location>>> {
 public:
  // The builder gives the default location.
  Through(IdParenSubs const& lhs, ThroughLeaf const& from, ThroughLeaf const& to, qdf::Location const& location);
  VELTRIX_AST_RECORD_NODE(Through);

  IdParenSubs const& lhs() const;
  ThroughLeaf const& from() const;
  ThroughLeaf const& to() const;
  qdf::Location const& location() const;

  // The statement without indentation and without ";": the variable and the
  // references under the context, a star as "*" alone.
  std::u16string string(ToStringContext const& context) const;
};

// The variable, then the two ends; the location takes no part.
VELTRIX_AST_RELATIONS(Through, equal, hash);

}  // namespace veltrix::compiler::core
