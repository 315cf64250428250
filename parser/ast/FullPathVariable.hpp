#pragma once

#include <boost/optional.hpp>
#include <qdf/Location.hpp>
#include <qdf/NbId.hpp>
#include <qdf/Range.hpp>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Located.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>
#include <veltrix/compiler/core/parser/ast/ParenSubs.hpp>
#include <veltrix/compiler/core/parser/ast/UniquePathElement.hpp>
#include <veltrix/compiler/core/parser/ast/Variable.hpp>

namespace veltrix::compiler::core {

// Members named by unique paths instead of names, optionally subscripted;
// printed as the reserved call internal_full_path__.
// There may be no paths at all.
class VELTRIX_CORE_API FullPathVariable
    : public detail::RecordNode<FullPathVariable, detail::Field<"paths", std::vector<UniquePath>>,
                                detail::Field<"subs", boost::optional<ParenSubs>>,
                                detail::Field<"originalVariable", detail::IgnoreValue<boost::optional<Variable>>>,
                                detail::Field<"range", detail::IgnoreValue<qdf::Range>>>,
      public detail::Located<FullPathVariable> {
 public:
  FullPathVariable(std::vector<UniquePath> const& paths, boost::optional<ParenSubs> const& subs,
                   boost::optional<Variable> const& originalVariable, qdf::Range const& range);
  // The single path `path`.
  FullPathVariable(UniquePath const& path, boost::optional<ParenSubs> const& subs,
                   boost::optional<Variable> const& originalVariable, qdf::Range const& range);
  VELTRIX_AST_RECORD_NODE(FullPathVariable);

  std::vector<UniquePath> const& paths() const;
  boost::optional<ParenSubs> const& subs() const;
  // The variable this path stands for, when known.
  boost::optional<Variable> const& originalVariable() const;

  // "internal_full_path__", the name of the reserved call.
  static qdf::NbId const& ctor();
};

VELTRIX_AST_FAMILY(FullPathVariable);

}  // namespace veltrix::compiler::core
