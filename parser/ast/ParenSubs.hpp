/*
 * Declares the record node that keeps a list of subscripts together with the source range it was
 * written in.
 */
#pragma once

#include <qdf/Range.hpp>
#include <string>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Located.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>
#include <veltrix/compiler/core/parser/ast/Subscript.hpp>

namespace veltrix::compiler::core {

// Used only by reference here, so the declaration is enough.
class ToStringContext;
// A parenthesised subscript list without named arguments, as the (1, :) of
// a(1, :).b.
class VELTRIX_CORE_API ParenSubs : public detail::RecordNode<ParenSubs, detail::Field<"subs", std::vector<Subscript>>,
                                                             detail::Field<"range", detail::IgnoreValue<qdf::Range>>>,
                                   public detail::Ranged<ParenSubs> {
 public:
  // The arguments go to the record by position, so their order must stay that of the fields above.
  // The range is held as an IgnoreValue.
  ParenSubs(std::vector<Subscript> const& subs, qdf::Range const& range);
  VELTRIX_AST_RECORD_NODE(ParenSubs);

  // May be empty: "()" is still a ParenSubs, different from having no parentheses.
  std::vector<Subscript> const& subs() const;
  // "(" the subscripts joined by ", " ")".
  std::u16string string(ToStringContext const& context) const;
};

VELTRIX_AST_FAMILY(ParenSubs);

}  // namespace veltrix::compiler::core
