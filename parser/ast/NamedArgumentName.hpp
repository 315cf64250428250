#pragma once

#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/NamedArgumentNameHandle.hpp>
#include <veltrix/compiler/core/parser/ast/TaggedUnion.hpp>
#include <veltrix/compiler/core/parser/ast/ValueRef.hpp>
#include <veltrix/compiler/core/parser/ast/Variable.hpp>

namespace veltrix::compiler::core {

class Expr;

// The name of a named argument: 0 a value reference (the reserved form),
// 1 the name as written.
class VELTRIX_CORE_API NamedArgumentName : public detail::TaggedUnion<ValueRef, Variable> {
 public:
  // ValueRef().
  NamedArgumentName();
  using TaggedUnion::TaggedUnion;
};

VELTRIX_AST_FAMILY(NamedArgumentName);

// The expression holding the name's node (alternative 22 or 4), sharing it;
// an impossible alternative raises std::logic_error "invalid visit".
VELTRIX_CORE_API Expr to_expr(NamedArgumentName const& name);

}  // namespace veltrix::compiler::core
