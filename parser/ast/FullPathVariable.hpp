#pragma once

#include <boost/optional.hpp>
#include <kerv/core/tmpl/Expressions.hpp>
#include <qdf/Range.hpp>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>
#include <veltrix/compiler/core/parser/ast/ParenSubs.hpp>
#include <veltrix/compiler/core/parser/ast/UniquePathElement.hpp>
#include <veltrix/compiler/core/parser/ast/Variable.hpp>

namespace veltrix::compiler::core {

// Members named by unique paths instead of names, optionally subscripted;
// printed as the reserved call internal_full_path__.
class VELTRIX_CORE_API FullPathVariable
    : public detail::RecordNode<FullPathVariable,
                                std::vector<kerv::core::tmpl::Expressions1<UniquePathElement>>,  // paths
                                boost::optional<ParenSubs>,                                      // subs
                                detail::IgnoreValue<boost::optional<Variable>>,                  // originalVariable
                                detail::IgnoreValue<qdf::Range>> {                               // range
 public:
  FullPathVariable(std::vector<kerv::core::tmpl::Expressions1<UniquePathElement>> const& paths,
                   boost::optional<ParenSubs> const& subs, boost::optional<Variable> const& originalVariable,
                   qdf::Range const& range);
  VELTRIX_AST_RECORD_NODE(FullPathVariable);

  std::vector<kerv::core::tmpl::Expressions1<UniquePathElement>> const& paths() const;
  boost::optional<ParenSubs> const& subs() const;
  // The variable this path stands for, when known.
  boost::optional<Variable> const& originalVariable() const;
  qdf::Range range() const;
};

}  // namespace veltrix::compiler::core
