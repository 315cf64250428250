#pragma once

#include <vector>
#include <veltrix/compiler/core/parser/ast/EqnItem.hpp>

// The item lists of if- and let-expressions: making them and reading their
// expressions and assertions apart, in order.

namespace veltrix::compiler::core::detail {

// Each item in a new handle of its own, holding a copy of it.
std::vector<EqnItemHandle> to_handles(std::vector<EqnItem> const& items);
// The number of items that are expressions; the others are assertions.
unsigned long count_exprs(std::vector<EqnItemHandle> const& items);
std::vector<Expr> exprs_of(std::vector<EqnItemHandle> const& items);
std::vector<EqnAssertion> assertions_of(std::vector<EqnItemHandle> const& items);

}  // namespace veltrix::compiler::core::detail
