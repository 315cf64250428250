/*
 * Turns variables as written into references, giving up with boost::none when a part cannot be
 * held. Both public conversions share the leading-path conversion and the tail helper. They part
 * at the tail: a value reference keeps its subscripts as they are, while an object reference
 * converts them into the indices of a last path component. So a(:) can become a ValueRef but not
 * an ObjectRef.
 */
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/ValueRefConversions.hpp>

namespace veltrix::compiler::core {

namespace {

boost::optional<kerv::core::tmpl::Expressions<ConcreteValueExpr>> concrete_values(ParenSubs const& subs) {
  kerv::core::tmpl::Expressions<ConcreteValueExpr> values;
  for (Subscript const& subscript : subs.subs()) {
    // An absent expression must be caught before id() is called on it. One failing subscript
    // discards the values gathered so far.
    auto const expr = subscript.expr();
    if (!expr || expr->id() != Expr::index_of<ConcreteValueExpr>) return boost::none;
    values.push_back(expr->get<ConcreteValueExpr>());
  }
  return values;
}

// The tail as a subscript list: none without tail, an empty optional inside
// when the tail has named arguments, which no reference can hold.
boost::optional<boost::optional<ParenSubs>> tail_subscripts(Variable const& variable) {
  auto const args = variable.tail();
  // Outer set, inner empty: having no parentheses is a valid answer, while boost::none on the next
  // line means failure. So x gives an empty inner optional, x(v) a list, and x(n = v) fails.
  if (!args) return boost::optional<ParenSubs>();
  if (!args->namedArgs().empty()) return boost::none;
  return boost::optional<ParenSubs>(ParenSubs(args->posArgs(), args->range()));
}

}  // namespace

boost::optional<kerv::core::tmpl::Expressions<IdValueIndices>> to_idvalueindicespath(IdSubsPath const& path) {
  kerv::core::tmpl::Expressions<IdValueIndices> converted;
  for (IdParenSubs const& component : path) {
    // Stays none for a component without parentheses, while a() gets a present but empty list.
    boost::optional<kerv::core::tmpl::Expressions<ConcreteValueExpr>> indices;
    if (auto const subs = component.subs()) {
      indices = concrete_values(*subs);
      if (!indices) return boost::none;
    }
    converted.push_back(IdValueIndices(component.ident(), indices));
  }
  return converted;
}

boost::optional<ValueRef> to_valueref(Variable const& variable) {
  auto const path = to_idvalueindicespath(variable.leadingPath());
  if (!path) return boost::none;
  auto const subs = tail_subscripts(variable);
  if (!subs) return boost::none;
  boost::optional<ValueRefTail> tail;
  if (*subs) tail = ValueRefTail(**subs);
  return ValueRef(variable.id(), *path, tail, variable, variable.range());
}

boost::optional<ObjectRef> to_objectref(Variable const& variable) {
  auto path = to_idvalueindicespath(variable.leadingPath());
  auto const subs = tail_subscripts(variable);
  if (!path || !subs) return boost::none;
  // A one-component path goes in, so a successful result has exactly one element and [0] is valid.
  auto const last = to_idvalueindicespath(IdSubsPath{IdParenSubs(variable.id(), *subs)});
  if (!last) return boost::none;
  // Must come before the Expressions1 is made: it gives the list a component even when the leading
  // path is empty.
  path->push_back((*last)[0]);
  return ObjectRef(kerv::core::tmpl::Expressions1<IdValueIndices>(std::move(*path)), variable, variable.range());
}

}  // namespace veltrix::compiler::core
