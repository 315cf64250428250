#pragma once

#include <qdf/Location.hpp>
#include <string>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/IdListValuePair.hpp>
#include <veltrix/compiler/core/parser/ast/Ident.hpp>
#include <veltrix/compiler/core/parser/ast/ObjectArrayElementDecl.hpp>
#include <veltrix/compiler/core/parser/ast/TaggedUnion.hpp>

namespace veltrix::compiler::core {

class ToStringContext;

// One entry of a declaration block: 0 a bare name (x), 1 names with a value
// (x = 1, [a, b] := 2), 2 one element of an object array (nd(i) = e).
class VELTRIX_CORE_API DeclarationItem : public detail::TaggedUnion<Ident, IdListValuePair, ObjectArrayElementDecl> {
 public:
  // The identifier "x" with an empty range.
  DeclarationItem();
  using TaggedUnion::TaggedUnion;
};

VELTRIX_AST_FAMILY(DeclarationItem);

// Where the name, the first of the names or the array's name begins. An
// impossible alternative raises std::logic_error "invalid visit", here and
// below.
VELTRIX_CORE_API qdf::Location location(DeclarationItem const& item);
// The name's text, or the other forms under the context; no terminator.
VELTRIX_CORE_API std::u16string to_string(DeclarationItem const& item, ToStringContext const& context);
// A copy of alternative 1; another raises qdf::BadGet.
VELTRIX_CORE_API IdListValuePair id_list_value(DeclarationItem const& item);

}  // namespace veltrix::compiler::core
