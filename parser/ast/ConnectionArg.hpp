#pragma once

#include <iosfwd>
#include <qdf/Location.hpp>
#include <qdf/Range.hpp>
#include <string>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/ImplicitReference.hpp>
#include <veltrix/compiler/core/parser/ast/ObjectRef.hpp>
#include <veltrix/compiler/core/parser/ast/TaggedUnion.hpp>
#include <veltrix/compiler/core/parser/ast/ValueRef.hpp>
#include <veltrix/compiler/core/parser/ast/Variable.hpp>

namespace veltrix::compiler::core {

class ToStringContext;

// An argument of a connect statement after the first: 0 the star, 1 a
// member as written, 2 a member named by a value reference, 3 by an object
// reference.
class VELTRIX_CORE_API ConnectionArg : public detail::TaggedUnion<ImplicitReference, Variable, ValueRef, ObjectRef> {
 public:
  // The star with an empty range.
  ConnectionArg();
  using TaggedUnion::TaggedUnion;
};

// Alternatives order by index; two stars are equal. The star's hash is
// stored in it by equality as well as by the hash. An impossible index
// raises std::logic_error "invalid visit", here and below.
VELTRIX_AST_FAMILY(ConnectionArg);

// The star after the context's leading indentation, or the reference as an
// expression under the context.
VELTRIX_CORE_API std::u16string to_string(ConnectionArg const& argument, ToStringContext const& context);
// Under a default context, in the local narrow encoding.
VELTRIX_CORE_API std::ostream& operator<<(std::ostream& out, ConnectionArg const& argument);
VELTRIX_CORE_API qdf::Range connection_arg_range(ConnectionArg const& argument);
// The begin of connection_arg_range.
VELTRIX_CORE_API qdf::Location connection_arg_location(ConnectionArg const& argument);

}  // namespace veltrix::compiler::core
