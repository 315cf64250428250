#pragma once

#include <functional>
#include <kerv/core/tmpl/Expressions.hpp>
#include <qdf/Location.hpp>
#include <string>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/Ident.hpp>
#include <veltrix/compiler/core/parser/ast/TaggedUnion.hpp>
#include <veltrix/compiler/core/parser/ast/Tilde.hpp>

namespace veltrix::compiler::core {

class Token;

// One entry of an identifier list: 0 an identifier, 1 the placeholder "~".
class VELTRIX_CORE_API OptIdent : public detail::TaggedUnion<Ident, Tilde> {
 public:
  // The identifier "x" with an empty range.
  OptIdent();
  using TaggedUnion::TaggedUnion;
};

VELTRIX_AST_FAMILY(OptIdent);

// The identifier's text, each byte one UTF-16 unit, or "~". An impossible
// alternative raises std::logic_error "invalid visit", here and below.
VELTRIX_CORE_API std::u16string to_string(OptIdent const& entry);
// Where the identifier or the placeholder begins.
VELTRIX_CORE_API qdf::Location location(OptIdent const& entry);
// A placeholder with the token's range when its text is "~", else the
// identifier the token spells.
VELTRIX_CORE_API OptIdent to_opt_ident(Token const& token);
// A new list with `entry` in place of the one at `index` (an index at or
// beyond the end gives an equal copy); `list` is not changed.
VELTRIX_CORE_API kerv::core::tmpl::Expressions<OptIdent> replace_element(
    kerv::core::tmpl::Expressions<OptIdent> const& list, unsigned long index, OptIdent const& entry);
// Calls `fcn` with every identifier of `ids` and its position in the whole
// list; placeholders are skipped but keep their positions.
VELTRIX_CORE_API void opt_ident_vector_handler(kerv::core::tmpl::Expressions<OptIdent> const& ids,
                                               std::function<void(Ident const&, unsigned long)> const& fcn);

}  // namespace veltrix::compiler::core
