#pragma once

#include <boost/optional.hpp>
#include <map>
#include <qdf/NbId.hpp>
#include <qdf/NbIdPath.hpp>
#include <utility>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/CowHandle.hpp>
#include <veltrix/compiler/core/parser/ast/IdListValuePair.hpp>

namespace veltrix::compiler::core {

class LetExpr;
class Variable;

// The let-expressions a walk is inside, one scope per let, outermost first.
// A scope holds its let's declarations in source order and maps every name
// they declare to the index of the declaration that declares it first.
//
// Copies share one record, so a copy costs one atomic increment; the first
// change through a shared handle gives that handle a copy of its own. A
// handle taken before a push or pop is therefore a snapshot of the scopes
// of that moment.
class VELTRIX_CORE_API LetDeclNameStack {
 public:
  using NameMap = std::map<qdf::NbId, unsigned long>;
  using NameStack = std::vector<NameMap>;
  using DeclStack = std::vector<std::vector<IdListValuePair>>;

  // A stack of the given scopes, outermost first; nothing is checked (the
  // two may even differ in length). Two empty vectors make an empty stack.
  LetDeclNameStack(NameStack const& nameStack, DeclStack const& declStack);

  NameStack const& nameStack() const;
  DeclStack const& declStack() const;
  // For a change in place: a shared record is first copied.
  NameStack& nameStack();
  DeclStack& declStack();

  // Opens an innermost scope for `let`: its declarations, and each name
  // they declare ("~" declares none) with the index of its first
  // declaration.
  void push(LetExpr const& let);
  // Closes the innermost scope. A stack without scopes raises
  // std::logic_error and stays as it is.
  void pop();

  // The innermost scope that declares `name`, as (depth counted from the
  // innermost scope, 0 first; index of the declaration in that scope);
  // none when no scope declares it.
  boost::optional<std::pair<unsigned long, unsigned long>> lookup(qdf::NbId const& name) const;
  // True when some scope declares the path's first identifier.
  bool simpleLookup(qdf::BasicNbIdPath<1ul> const& path) const;
  // True when some scope declares the variable's final identifier; its
  // leading path and its arguments play no part.
  bool simpleLookup(Variable const& variable) const;

 private:
  struct Scopes {
    DeclStack declStack;
    NameStack nameStack;
  };

  detail::CowHandle<Scopes> scopes_;
};

}  // namespace veltrix::compiler::core
