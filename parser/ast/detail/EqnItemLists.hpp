#pragma once

#include <cassert>
#include <vector>
#include <veltrix/compiler/core/parser/ast/EqnItem.hpp>
#include <veltrix/compiler/core/parser/ast/EqnItemList.hpp>

// The item lists of if- and let-expressions (item handles) and of equation
// blocks (items): making them and reading their expressions and assertions
// apart, in order.

namespace veltrix::compiler::core::detail {

// Each item in a new handle of its own, holding a copy of it.
std::vector<EqnItemHandle> to_handles(std::vector<EqnItem> const& items);
// The number of items that are expressions; the others are assertions.
unsigned long count_exprs(std::vector<EqnItemHandle> const& items);
std::vector<Expr> exprs_of(std::vector<EqnItemHandle> const& items);
std::vector<Expr> exprs_of(std::vector<EqnItem> const& items);
std::vector<EqnAssertion> assertions_of(std::vector<EqnItemHandle> const& items);
std::vector<EqnAssertion> assertions_of(std::vector<EqnItem> const& items);

}  // namespace veltrix::compiler::core::detail

// Defines the accessors of VELTRIX_AST_EQN_ITEM_ACCESSORS over the item
// list that the member function `list` returns.
#define VELTRIX_AST_DEFINE_EQN_ITEM_ACCESSORS(Class, list, numOfItems, item, numOfExprs, numOfAssertions, exprs, \
                                              assertions)                                                        \
  unsigned long Class::numOfItems() const { return list().size(); }                                              \
  EqnItem const& Class::item(unsigned long i) const {                                                            \
    assert(i < numOfItems());                                                                                    \
    return list()[i].get();                                                                                      \
  }                                                                                                              \
  unsigned long Class::numOfExprs() const { return ::veltrix::compiler::core::detail::count_exprs(list()); }     \
  unsigned long Class::numOfAssertions() const { return numOfItems() - numOfExprs(); }                           \
  std::vector<Expr> Class::exprs() const { return ::veltrix::compiler::core::detail::exprs_of(list()); }         \
  std::vector<EqnAssertion> Class::assertions() const {                                                          \
    return ::veltrix::compiler::core::detail::assertions_of(list());                                             \
  }                                                                                                              \
  static_assert(true)
