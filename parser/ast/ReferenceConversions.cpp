/*
 * Translates between the three forms of a name: a Variable (leading components, final identifier,
 * tail), a path of components with optional subscripts, and a bare dotted path. Going to the bare
 * path loses subscripts and ranges, so converting back does not restore the original variable.
 */
#include <stdexcept>
#include <vector>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/ReferenceConversions.hpp>

namespace veltrix::compiler::core {

Ident leading_id(Variable const& variable) {
  IdSubsPath const& path = variable.leadingPath();
  return path.empty() ? variable.id() : path[0].ident();
}

bool is_idpath(Variable const& variable) {
  // Tests for presence, not content: a tail with no arguments still disqualifies the name.
  if (variable.tail()) return false;
  for (IdParenSubs const& component : variable.leadingPath())
    if (component.subs()) return false;
  return true;
}

// The empty second argument is the list of named arguments, which a ParenSubs cannot hold.
Arguments parensubs_to_arguments(ParenSubs const& subs) { return Arguments(subs.subs(), {}, subs.range()); }

// For example, a(1).b(2) gives the leading path a(1), the identifier b and the tail (2).
Variable idsubspath_to_variable(IdSubsPath const& path, qdf::Range const& range) {
  if (path.empty()) throw std::logic_error("Internal error: cannot convert empty IdSubsPath.");
  IdSubsPath leading;
  for (std::size_t i = 0; i + 1 < path.size(); ++i) leading.push_back(path[i]);
  IdParenSubs const& last = path.back();
  boost::optional<Arguments> tail;
  // Without subscripts the tail stays unset; empty parentheses give a tail that is present but
  // empty.
  if (auto const subs = last.subs()) tail = parensubs_to_arguments(*subs);
  return Variable(last.ident(), leading, tail, range);
}

IdSubsPath nbidpath_to_idsubspath(qdf::NbIdPath const& path) {
  IdSubsPath components;
  for (qdf::NbId const& id : path) components.push_back(IdParenSubs(Ident(id, qdf::Range()), boost::none));
  return components;
}

Variable nbidpath_to_variable(qdf::NbIdPath const& path, qdf::Range const& range) {
  return make_variable(path, boost::optional<Arguments>(), range);
}

qdf::NbIdPath variable_to_nbidpath(Variable const& variable) {
  std::vector<qdf::NbId> ids;
  for (IdParenSubs const& component : variable.leadingPath()) ids.push_back(component.ident().id());
  // The final identifier is held outside the leading path and must come last: a(1).b(2) gives a.b.
  ids.push_back(variable.id().id());
  return qdf::NbIdPath(std::move(ids));
}

}  // namespace veltrix::compiler::core
