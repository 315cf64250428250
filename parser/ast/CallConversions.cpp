/*
 * Translates between variables of the syntax tree and native function calls. to_nativefunctioncall
 * first splits the variable into path and tail, then turns the tail into arguments, and a none
 * from either step makes the whole result none. to_variable goes the other way, from path,
 * arguments and range.
 */
#include <veltrix/compiler/core/parser/ast/CallConversions.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/NamedArgumentName.hpp>

namespace veltrix::compiler::core {

boost::optional<std::pair<qdf::BasicNbIdPath<1>, boost::optional<Arguments>>> to_pathtailpair(
    Variable const& variable) {
  std::vector<qdf::NbId> ids;
  for (IdParenSubs const& component : variable.leadingPath()) {
    if (component.subs()) return boost::none;
    ids.push_back(component.ident().id());
  }
  // The leading path leaves out the final identifier, so it is added here: a.b.c gives the ids a,
  // b and c, and a plain a still gives one.
  ids.push_back(variable.id().id());
  return std::make_pair(qdf::BasicNbIdPath<1>(std::move(ids)), variable.tail());
}

boost::optional<std::pair<std::vector<Expr>, std::map<qdf::NbId, Expr>>> to_functioncall_args(
    Arguments const& arguments) {
  std::vector<Expr> positional;
  for (Subscript const& subscript : arguments.posArgs()) {
    if (!subscript.expr()) return boost::none;
    positional.push_back(*subscript.expr());
  }
  std::map<qdf::NbId, Expr> named;
  for (NamedArgument const& argument : arguments.namedArgs()) {
    NamedArgumentName const& name = argument.name();
    if (name.id() != NamedArgumentName::index_of<Variable>) return boost::none;
    Variable const& variable = name.get<Variable>();
    // A name such as a.b or a(1) is a Variable too, so the kind check above does not rule it out.
    if (!variable.leadingPath().empty() || variable.tail()) return boost::none;
    // emplace leaves an existing entry alone: f(n = 1, n = 2) yields n with the value 1.
    named.emplace(variable.id().id(), argument.value());
  }
  return std::make_pair(std::move(positional), std::move(named));
}

boost::optional<NativeFunctionCall> to_nativefunctioncall(Variable const& variable) {
  auto const pathTail = to_pathtailpair(variable);
  if (!pathTail) return boost::none;
  auto const& [path, tail] = *pathTail;
  // A missing tail leaves no arguments to convert; a tail with both lists empty still takes the
  // longer way below.
  if (!tail) return NativeFunctionCall(path, variable.range());
  auto const args = to_functioncall_args(*tail);
  if (!args) return boost::none;
  return NativeFunctionCall(path, args->first, args->second, variable.range());
}

Variable to_variable(NativeFunctionCall const& call) {
  return make_variable(call.path(), call.arguments(), call.range());
}

}  // namespace veltrix::compiler::core
