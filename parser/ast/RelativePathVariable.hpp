#pragma once

#include <boost/optional.hpp>
#include <qdf/Location.hpp>
#include <qdf/NbId.hpp>
#include <qdf/Positive.hpp>
#include <qdf/Range.hpp>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>
#include <veltrix/compiler/core/parser/ast/ParenSubs.hpp>

namespace veltrix::compiler::core {

// A member named by a depth and an identifier, optionally subscripted;
// printed as the reserved call internal_relative_path__.
class VELTRIX_CORE_API RelativePathVariable : public detail::RecordNode<RelativePathVariable,
                                                                        qdf::Positive<unsigned long>,       // depth
                                                                        qdf::NbId,                          // id
                                                                        boost::optional<ParenSubs>,         // subs
                                                                        detail::IgnoreValue<qdf::Range>> {  // range
 public:
  RelativePathVariable(qdf::Positive<unsigned long> const& depth, qdf::NbId const& id,
                       boost::optional<ParenSubs> const& subs, qdf::Range const& range);
  VELTRIX_AST_RECORD_NODE(RelativePathVariable);

  qdf::Positive<unsigned long> const& depth() const;
  qdf::NbId const& id() const;
  boost::optional<ParenSubs> const& subs() const;
  qdf::Range range() const;
  // The begin of the range.
  qdf::Location location() const;

  // "internal_relative_path__", the name of the reserved call.
  static qdf::NbId const& ctor();
};

}  // namespace veltrix::compiler::core
