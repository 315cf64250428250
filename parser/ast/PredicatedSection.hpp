#pragma once

#include <boost/shared_ptr.hpp>
#include <string>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/DeclarativeSections.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core::detail {

// What the "if" and the "elseif" branches of a conditional section share: a
// predicate and a body, held by value. The body is put into a heap copy that
// every copy of the branch shares, so that copying a section never copies
// the bodies nested in it. `Section` is the class derived from it, whose
// static `keyword` ("if " or "elseif ") starts the branch's first line.
template <class Section>
class VELTRIX_CORE_API PredicatedSection
    : public ValueNode<Section, Field<"predicate", Expr>, Field<"declarations", boost::shared_ptr<DeclarativeSections>>> {
 public:
  PredicatedSection(Expr const& predicate, DeclarativeSections const& declarations);

  Expr const& predicate() const;
  // The body all copies share.
  DeclarativeSections const& declarations() const;
  // The keyword, the predicate under a default context and "\n", then the
  // body one step deeper; no "end".
  std::u16string string(unsigned long indent, unsigned long step) const;
};

}  // namespace veltrix::compiler::core::detail
