#pragma once

#include <vector>

// Declares, inside a class that holds a list of equation items, the
// accessors that count its items, read one, and count or copy out in order
// the items that are expressions and those that are assertions. The class's
// source defines them with VELTRIX_AST_DEFINE_EQN_ITEM_ACCESSORS
// (detail/EqnItemLists.hpp). Include EqnItem.hpp to call them.
#define VELTRIX_AST_EQN_ITEM_ACCESSORS(numOfItems, item, numOfExprs, numOfAssertions, exprs, assertions) \
  unsigned long numOfItems() const;                                                                      \
  /* `i` below the count of items. */                                                                    \
  EqnItem const& item(unsigned long i) const;                                                            \
  unsigned long numOfExprs() const;                                                                      \
  unsigned long numOfAssertions() const;                                                                 \
  std::vector<Expr> exprs() const;                                                                       \
  std::vector<EqnAssertion> assertions() const
