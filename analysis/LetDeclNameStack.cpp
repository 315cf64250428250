/*
 * Keeps the names and the declarations of nested let-expressions in two parallel stacks, innermost
 * last, and looks names up in them. push and pop change both stacks together, so that one index
 * means the same let in each.
 */
#include <stdexcept>
#include <veltrix/compiler/core/analysis/LetDeclNameStack.hpp>
#include <veltrix/compiler/core/analysis/detail/DeclaredNames.hpp>
#include <veltrix/compiler/core/parser/ast/LetExpr.hpp>
#include <veltrix/compiler/core/parser/ast/Variable.hpp>

namespace veltrix::compiler::core {

LetDeclNameStack::LetDeclNameStack(NameStack const& nameStack, DeclStack const& declStack)
    : scopes_(Scopes{declStack, nameStack}) {}

LetDeclNameStack::NameStack const& LetDeclNameStack::nameStack() const { return scopes_.get().nameStack; }
LetDeclNameStack::DeclStack const& LetDeclNameStack::declStack() const { return scopes_.get().declStack; }
LetDeclNameStack::NameStack& LetDeclNameStack::nameStack() { return scopes_.get().nameStack; }
LetDeclNameStack::DeclStack& LetDeclNameStack::declStack() { return scopes_.get().declStack; }

void LetDeclNameStack::push(LetExpr const& let) {
  // Collected before the stacks are touched, so an exception from here leaves them as they were.
  NameMap names;
  detail::enter_declared_names(let.declarations(), names);
  Scopes& scopes = scopes_.get();
  scopes.nameStack.push_back(std::move(names));
  try {
    scopes.declStack.push_back(let.declarations());
  } catch (...) {
    // Takes the names back out when storing the declarations fails; otherwise the two stacks would
    // differ in length.
    scopes.nameStack.pop_back();
    throw;
  }
}

void LetDeclNameStack::pop() {
  // The check reads through the const handle; the mutable one is taken only once something is to
  // be removed.
  Scopes const& current = std::as_const(scopes_).get();
  if (current.nameStack.empty() || current.declStack.empty())
    throw std::logic_error("Internal error: pop of a LetDeclNameStack without scopes.");
  Scopes& scopes = scopes_.get();
  scopes.nameStack.pop_back();
  scopes.declStack.pop_back();
}

boost::optional<std::pair<unsigned long, unsigned long>> LetDeclNameStack::lookup(qdf::NbId const& name) const {
  NameStack const& names = nameStack();
  auto const found = detail::innermost_declaring(names, names.size(), name);
  if (!found) return boost::none;
  // Turns an index counted from the outermost scope into a distance from the innermost: with three
  // scopes, index 2 gives 0 and index 0 gives 2.
  return std::make_pair(static_cast<unsigned long>(names.size() - 1 - found->first), found->second);
}

bool LetDeclNameStack::simpleLookup(qdf::BasicNbIdPath<1ul> const& path) const { return lookup(path[0]).has_value(); }

bool LetDeclNameStack::simpleLookup(Variable const& variable) const {
  return simpleLookup(qdf::BasicNbIdPath<1ul>(variable.id().id()));
}

}  // namespace veltrix::compiler::core
