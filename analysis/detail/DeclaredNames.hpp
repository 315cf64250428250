#pragma once

#include <boost/optional.hpp>
#include <cstddef>
#include <qdf/NbId.hpp>
#include <utility>
#include <vector>
#include <veltrix/compiler/core/analysis/LetDeclNameStack.hpp>
#include <veltrix/compiler/core/parser/ast/IdListValuePair.hpp>
#include <veltrix/compiler/core/parser/ast/OptIdent.hpp>

// What the let-scope stack and the let-declaration collectors both know of
// declared names.
namespace veltrix::compiler::core::detail {

// Enters each name that `declarations` declare ("~" declares none) into
// `names`, mapped to the index of its declaration; a name already there
// keeps its index, so the first declaration of a name wins.
template <class NameIndex>
void enter_declared_names(std::vector<IdListValuePair> const& declarations, NameIndex& names) {
  for (unsigned long i = 0; i < declarations.size(); ++i)
    opt_ident_vector_handler(declarations[i].ids(),
                             [&names, i](Ident const& id, unsigned long) { names.emplace(id.id(), i); });
}

// The innermost of the scopes 0 to `visible` - 1 that declares `name`, as
// (its scope number, counted from the outermost; the index of the
// declaration); none when none of them does.
inline boost::optional<std::pair<std::size_t, unsigned long>> innermost_declaring(
    LetDeclNameStack::NameStack const& scopes, std::size_t visible, qdf::NbId const& name) {
  for (std::size_t s = visible; s-- > 0;)
    if (auto const found = scopes[s].find(name); found != scopes[s].end()) return std::make_pair(s, found->second);
  return boost::none;
}

}  // namespace veltrix::compiler::core::detail
