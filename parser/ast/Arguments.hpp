#pragma once

#include <qdf/Range.hpp>
#include <string>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Located.hpp>
#include <veltrix/compiler/core/parser/ast/NamedArgument.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>
#include <veltrix/compiler/core/parser/ast/Subscript.hpp>

namespace veltrix::compiler::core {

class ToStringContext;
// A parenthesised argument list: positional subscripts, then named
// arguments, as x(1, :, n = 2).
// Both lists are in source order; the range is that of the whole list.
class VELTRIX_CORE_API Arguments
    : public detail::RecordNode<Arguments, detail::Field<"posArgs", std::vector<Subscript>>,
                                detail::Field<"namedArgs", std::vector<NamedArgument>>,
                                detail::Field<"range", detail::IgnoreValue<qdf::Range>>>,
      public detail::Ranged<Arguments> {
 public:
  Arguments(std::vector<Subscript> const& posArgs, std::vector<NamedArgument> const& namedArgs,
            qdf::Range const& range);
  VELTRIX_AST_RECORD_NODE(Arguments);

  std::vector<Subscript> const& posArgs() const;
  std::vector<NamedArgument> const& namedArgs() const;
  // "(" the positional, then the named arguments, joined by ", " ")".
  std::u16string string(ToStringContext const& context) const;
};

VELTRIX_AST_FAMILY(Arguments);

VELTRIX_CORE_API qdf::Range range(Arguments const& arguments);

}  // namespace veltrix::compiler::core
