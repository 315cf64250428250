#pragma once

#include <qdf/Location.hpp>
#include <string>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/EqnAssertion.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/IdListValuePair.hpp>
#include <veltrix/compiler/core/parser/ast/TaggedUnion.hpp>

namespace veltrix::compiler::core {

class ToStringContext;

// One item of a definitions block: names = value (index 0) or an assert
// item (index 1). Copies share the pair's record and copy the assertion.
class VELTRIX_CORE_API FunctionEqnItem : public detail::TaggedUnion<IdListValuePair,  // 0
                                                                    EqnAssertion> {   // 1
 public:
  // The default IdListValuePair.
  FunctionEqnItem();
  FunctionEqnItem(IdListValuePair pair);
  FunctionEqnItem(EqnAssertion assertion);

  FunctionEqnItem(FunctionEqnItem const& other);
  FunctionEqnItem(FunctionEqnItem&& other) noexcept;
  FunctionEqnItem& operator=(FunctionEqnItem other) noexcept;
  ~FunctionEqnItem();
};

// Two assert items compare by their == and <, and 3 when they order
// neither way; stripping leaves an assert item as it is.
VELTRIX_AST_FAMILY(FunctionEqnItem);

VELTRIX_CORE_API void swap(FunctionEqnItem& a, FunctionEqnItem& b) noexcept;

// Where the pair's first entry or the assertion begins; an impossible index
// raises std::logic_error "invalid visit", here and below.
VELTRIX_CORE_API qdf::Location functioneqnitem_location(FunctionEqnItem const& item);
// The pair at the context's indentation, or the assertion at it.
VELTRIX_CORE_API std::u16string to_string(FunctionEqnItem const& item, ToStringContext const& context);

}  // namespace veltrix::compiler::core
