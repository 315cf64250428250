#pragma once

#include <iosfwd>
#include <qdf/Location.hpp>
#include <qdf/Range.hpp>
#include <string>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/ImplicitReference.hpp>
#include <veltrix/compiler/core/parser/ast/TaggedUnion.hpp>

namespace veltrix::compiler::core {

class ToStringContext;

// The first argument of a connect statement: 0 any expression, 1 the star.
class VELTRIX_CORE_API ConnectionFirstArg : public detail::TaggedUnion<Expr, ImplicitReference> {
 public:
  // The default Expr.
  ConnectionFirstArg();
  using TaggedUnion::TaggedUnion;
};

// Alternatives order by index, so the star after every expression; two
// stars are equal. The star's hash is stored in it by equality as well as
// by the hash. An impossible index raises std::logic_error "invalid visit",
// here and below.
VELTRIX_AST_FAMILY(ConnectionFirstArg);

// The star after the context's leading indentation, or the expression under
// the context.
VELTRIX_CORE_API std::u16string to_string(ConnectionFirstArg const& argument, ToStringContext const& context);
// Under a default context, in the local narrow encoding.
VELTRIX_CORE_API std::ostream& operator<<(std::ostream& out, ConnectionFirstArg const& argument);
VELTRIX_CORE_API qdf::Range connectionFirstArg_range(ConnectionFirstArg const& argument);
// The begin of connectionFirstArg_range, and its line.
VELTRIX_CORE_API qdf::Location connectionFirstArg_location(ConnectionFirstArg const& argument);
VELTRIX_CORE_API unsigned long connectionFirstArg_line(ConnectionFirstArg const& argument);

}  // namespace veltrix::compiler::core
