#pragma once

#include <kerv/core/tmpl/Expressions.hpp>
#include <qdf/Location.hpp>
#include <qdf/NbIdPath.hpp>
#include <string>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Ident.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

// a.b.C: a dotted type name, as imported, as a model's base class, or as the
// target of a setup assignment. Its equality and hash are internal
// (detail/NameRelations.hpp): by the identifiers' texts, in order.
class VELTRIX_CORE_API Name
    : public detail::RecordNode<Name, detail::Field<"ids", kerv::core::tmpl::Expressions<Ident>>> {
 public:
  // Shares the list, which may be empty.
  explicit Name(kerv::core::tmpl::Expressions<Ident> const& ids);
  // One identifier per element of the path, without source positions.
  explicit Name(qdf::BasicNbIdPath<0> const& path);
  // The dotted text; a piece that is no identifier raises qdf::InvalidNbId,
  // and the empty text gives a name without identifiers.
  explicit Name(std::string const& text);
  // As above; a null pointer raises std::logic_error.
  explicit Name(char const* text);
  VELTRIX_AST_RECORD_NODE(Name);

  kerv::core::tmpl::Expressions<Ident> const& ids() const;
  // A new path of the identifiers, in order.
  qdf::BasicNbIdPath<0> path() const;
  // The identifiers joined by "."; empty for a name without identifiers.
  std::u16string string() const;
  // Where the first identifier begins; the default location for a name
  // without identifiers, which source text never gives.
  qdf::Location location() const;
  unsigned long line() const;
};

}  // namespace veltrix::compiler::core
