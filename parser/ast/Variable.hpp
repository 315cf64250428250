#pragma once

#include <boost/optional.hpp>
#include <qdf/Location.hpp>
#include <qdf/NbId.hpp>
#include <qdf/NbIdPath.hpp>
#include <qdf/Range.hpp>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Arguments.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/IdParenSubs.hpp>
#include <veltrix/compiler/core/parser/ast/Ident.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Located.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

class Expr;

// A name as written: a dotted path of components, each with optional
// subscripts, then the final identifier with an optional argument list, as
// a(1, :).b.f(x, n = 2). Subscripts written after the final identifier live
// in the tail, never in a ParenSubs. The fields: the final identifier, the
// leading path before it and the tail after it.
class VELTRIX_CORE_API Variable
    : public detail::RecordNode<Variable, detail::Field<"id", Ident>, detail::Field<"leadingPath", IdSubsPath>,
                                detail::Field<"tail", boost::optional<Arguments>>,
                                detail::Field<"range", detail::IgnoreValue<qdf::Range>>>,
      public detail::Located<Variable> {
 public:
  Variable(Ident const& id, IdSubsPath const& leadingPath, boost::optional<Arguments> tail, qdf::Range const& range);
  // A plain name: Ident(id, range), no leading path, no tail.
  Variable(qdf::NbId const& id, qdf::Range const& range);
  VELTRIX_AST_RECORD_NODE(Variable);

  Ident const& id() const;
  IdSubsPath const& leadingPath() const;
  // Absent when no parentheses follow the final identifier; present, and
  // possibly empty, when they do.
  boost::optional<Arguments> tail() const;
  // True for a plain name: no leading path and no tail.
  bool isID() const;
};

VELTRIX_AST_FAMILY(Variable);

// The variable naming the dotted `path` with the given tail: every
// identifier but the last becomes a leading component without subscripts,
// the last the final identifier; no identifier has a source range.
VELTRIX_CORE_API Variable make_variable(qdf::NbIdPath const& path, boost::optional<Arguments> tail,
                                        qdf::Range const& range);
// As above, called with the positional arguments `args`: the tail is present
// even when there are none, and has no range of its own.
VELTRIX_CORE_API Variable make_variable(qdf::NbIdPath const& path, std::vector<Expr> const& args,
                                        qdf::Range const& range);

}  // namespace veltrix::compiler::core
