#pragma once

#include <boost/optional.hpp>
#include <kerv/core/tmpl/Expressions.hpp>
#include <qdf/NbId.hpp>
#include <qdf/Range.hpp>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Arguments.hpp>
#include <veltrix/compiler/core/parser/ast/IdParenSubs.hpp>
#include <veltrix/compiler/core/parser/ast/Ident.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

// A name as written: a dotted path of components, each with optional
// subscripts, then the final identifier with an optional argument list, as
// a(1, :).b.f(x, n = 2).
class VELTRIX_CORE_API Variable
    : public detail::RecordNode<Variable,
                                Ident,                                       // id: the final identifier
                                kerv::core::tmpl::Expressions<IdParenSubs>,  // leadingPath, before id
                                boost::optional<Arguments>,                  // tail: the arguments after id
                                detail::IgnoreValue<qdf::Range>> {           // range
 public:
  Variable(Ident const& id, kerv::core::tmpl::Expressions<IdParenSubs> const& leadingPath,
           boost::optional<Arguments> tail, qdf::Range const& range);
  // A plain name: Ident(id, range), no leading path, no tail.
  Variable(qdf::NbId const& id, qdf::Range const& range);
  VELTRIX_AST_RECORD_NODE(Variable);

  Ident const& id() const;
  kerv::core::tmpl::Expressions<IdParenSubs> const& leadingPath() const;
  boost::optional<Arguments> tail() const;
  qdf::Range range() const;
};

}  // namespace veltrix::compiler::core
