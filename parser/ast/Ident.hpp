#pragma once

#include <qdf/Location.hpp>
#include <qdf/NbId.hpp>
#include <qdf/Range.hpp>
#include <qdf/TableString.hpp>
#include <string>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Located.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

class ToStringContext;
class Token;

// An identifier with its source range; two identifiers are equal when their
// texts are.
class VELTRIX_CORE_API Ident : public detail::RecordNode<Ident, detail::Field<"id", qdf::NbId>,
                                                         detail::Field<"range", detail::IgnoreValue<qdf::Range>>>,
                               public detail::Located<Ident> {
 public:
  // The token's text, checked by qdf::detail::NbIdCheck (whose exception
  // passes), and its range.
  explicit Ident(Token const& token);
  Ident(qdf::NbId const& id, qdf::Range const& range);
  VELTRIX_AST_RECORD_NODE(Ident);

  qdf::NbId const& id() const;
  unsigned long line() const;
  // The identifier text; the context is not consulted.
  std::u16string string(ToStringContext const& context) const;
};

VELTRIX_AST_FAMILY(Ident);

// 0 when the texts are equal, 1 when `a` orders first, 2 when `b` does:
// bytes compared as signed 8-bit values, a proper prefix first.
VELTRIX_CORE_API int compare_id_text(qdf::BasicTableString<char> const& a, qdf::BasicTableString<char> const& b);

}  // namespace veltrix::compiler::core
