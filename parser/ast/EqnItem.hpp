#pragma once

#include <qdf/Location.hpp>
#include <qdf/Range.hpp>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/EqnAssertion.hpp>
#include <veltrix/compiler/core/parser/ast/EqnItemHandle.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/TaggedUnion.hpp>

namespace veltrix::compiler::core {

// One entry of an equation list: an equation written as an expression
// (index 0) or an assert item (index 1). Copies copy the held value, which
// shares its records.
class VELTRIX_CORE_API EqnItem : public detail::TaggedUnion<Expr,            // 0
                                                            EqnAssertion> {  // 1
 public:
  // The default Expr, a Time.
  EqnItem();
  EqnItem(Expr expr);
  EqnItem(EqnAssertion assertion);

  EqnItem(EqnItem const& other);
  EqnItem(EqnItem&& other) noexcept;
  EqnItem& operator=(EqnItem other) noexcept;
  ~EqnItem();
};

// Two assert items compare by their == and <, and 3 when they order
// neither way.
VELTRIX_AST_FAMILY(EqnItem);

VELTRIX_CORE_API void swap(EqnItem& a, EqnItem& b) noexcept;

// The range of the expression or of the assertion; an impossible index
// raises std::logic_error "invalid visit", here and below.
VELTRIX_CORE_API qdf::Range eqnitem_range(EqnItem const& item);
// The begin of eqnitem_range.
VELTRIX_CORE_API qdf::Location eqnitem_location(EqnItem const& item);
VELTRIX_CORE_API unsigned long eqnitem_line(EqnItem const& item);

}  // namespace veltrix::compiler::core
