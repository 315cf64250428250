#pragma once

#include <vector>
#include <veltrix/compiler/core/setup/SimpleSetupStmt.hpp>

namespace veltrix::compiler::core::detail {

// A new if statement with the same predicates whose branches are `map` of
// the old ones. An elseif chain (an if statement in each else-branch) is
// followed in a loop, not by a call per link, so that a chain of any length
// takes constant stack; `map` meets every then-branch in source order and
// the final else-branch last.
template <class Map>
SimpleSetupIfStmt map_branches(SimpleSetupIfStmt const& statement, Map&& map) {
  constexpr auto if_index = SimpleSetupStmt::index_of<SimpleSetupIfStmt>;
  std::vector<SimpleSetupIfStmt const*> chain{&statement};
  while (chain.back()->branch(false).id() == if_index)
    chain.push_back(&chain.back()->branch(false).get<SimpleSetupIfStmt>());
  std::vector<SimpleSetupStmt> thenBranches;
  thenBranches.reserve(chain.size());
  for (SimpleSetupIfStmt const* link : chain) thenBranches.push_back(map(link->branch(true)));
  SimpleSetupStmt elseBranch = map(chain.back()->branch(false));
  for (std::size_t i = chain.size(); i-- > 1;)
    elseBranch = SimpleSetupIfStmt(chain[i]->predicate(), thenBranches[i], elseBranch);
  return SimpleSetupIfStmt(statement.predicate(), thenBranches.front(), elseBranch);
}

}  // namespace veltrix::compiler::core::detail
