#include <boost/container/small_vector.hpp>
#include <functional>
#include <type_traits>
#include <vector>
#include <veltrix/compiler/core/analysis/LetDeclNameStack.hpp>
#include <veltrix/compiler/core/analysis/VariableVisitor.hpp>
#include <veltrix/compiler/core/parser/ast/EqnItem.hpp>
#include <veltrix/compiler/core/parser/ast/ReferenceConversions.hpp>

namespace veltrix::compiler::core {
namespace {

// What one let level of a walk shares: the callbacks, the flags and the
// scopes of the let-expressions around it (none outside every let).
struct Walk {
  VariableVisitFcns const* fcns;
  VisitPredicateFlags flags;
  LetDeclNameStack const* lets;

  bool walks(VisitPredicateFlags part) const { return (flags & part) != 0; }
};

void walk(Walk const& w, Expr const& expr);

void walk_subscripts(Walk const& w, std::vector<Subscript> const& subscripts) {
  for (Subscript const& subscript : subscripts)
    if (auto const& e = subscript.expr()) walk(w, *e);
}

void walk_subs(Walk const& w, boost::optional<ParenSubs> const& subs) {
  if (subs) walk_subscripts(w, subs->subs());
}

void descend(Walk const& w, Variable const& node) {
  for (IdParenSubs const& component : node.leadingPath()) walk_subs(w, component.subs());
  if (auto const tail = node.tail()) {
    walk_subscripts(w, tail->posArgs());
    for (NamedArgument const& argument : tail->namedArgs()) walk(w, argument.value());
  }
}

void descend(Walk const& w, ValueRef const& node) {
  if (node.tail() && node.tail()->id() == ValueRefTail::index_of<ParenSubs>)
    walk_subscripts(w, node.tail()->get<ParenSubs>().subs());
}

void descend(Walk const& w, FullPathVariable const& node) { walk_subs(w, node.subs()); }
void descend(Walk const& w, RelativePathVariable const& node) { walk_subs(w, node.subs()); }

// The handle a callback gets; it lives on the frame of the walk that calls
// the callback.
class VariableRecursionImpl final : public VariableRecursion {
 public:
  explicit VariableRecursionImpl(Walk const& w) : walk_(&w) {}
  void recurse(Variable const& node) const override { descend(*walk_, node); }
  void recurse(ValueRef const& node) const override { descend(*walk_, node); }
  void recurse(FullPathVariable const& node) const override { descend(*walk_, node); }
  void recurse(RelativePathVariable const& node) const override { descend(*walk_, node); }

 private:
  Walk const* walk_;
};

// A reference kind whose callback decides whether its subscripts are
// walked.
template <class Node>
void report(Walk const& w, Node const& node, std::function<void(Node const&, VariableRecursion const&)> const& fcn) {
  if (!fcn) return;
  VariableRecursionImpl const recursion(w);
  fcn(node, recursion);
}

template <class Node>
void notify(std::function<void(Node const&)> const& fcn, Node const& node) {
  if (fcn) fcn(node);
}

void assertion_step(Walk const& w, EqnAssertion const& assertion) {
  if (!w.walks(ASSERTIONS)) return;
  walk(w, assertion.predicate());
  if (auto const& action = assertion.action()) walk(w, *action);
}

void walk_items(Walk const& w, std::vector<EqnItemHandle> const& items) {
  for (EqnItemHandle const& item : items)
    item.get().visit([&w](auto const& held) {
      if constexpr (std::is_same_v<std::remove_cvref_t<decltype(held)>, Expr>)
        walk(w, held);
      else
        assertion_step(w, held);
    });
}

// Serves modechart expressions too.
void step(Walk const& w, IfExpr const& node) {
  if (w.walks(CONDITIONS)) walk(w, node.condition());
  walk_items(w, node.ifEqnItems());
  walk_items(w, node.elseEqnItems());
  for (ElseifBranch const& branch : node.elseifBranches()) {
    if (w.walks(CONDITIONS)) walk(w, branch.condition());
    walk_items(w, branch.eqnItems());
  }
}

template <class Call>
void call_steps(Walk const& w, Call const& call, std::function<void(Call const&)> const& fcn) {
  notify(fcn, call);
  for (Expr const& argument : call.posArgs()) walk(w, argument);
  for (auto const& named : call.namedArgs()) walk(w, named.second);
}

// Most operator chains are short; their links stay on the stack.
using Chain = boost::container::small_vector<OpExpr const*, 8>;

// The operators of a chain down the first operands (a + b + c ...) are
// taken in a loop, as the recursion would meet them: each one's callback
// from the outermost inwards, then the innermost first operand, then the
// later operands of each operator from the innermost outwards.
void step(Walk const& w, OpExpr const& node) {
  Chain chain;
  for (OpExpr const* op = &node;;) {
    notify(w.fcns->opExprFcn, *op);
    chain.push_back(op);
    Expr const& first = op->operandAt(0);
    if (first.id() != Expr::index_of<OpExpr>) {
      walk(w, first);
      break;
    }
    op = &first.get<OpExpr>();
  }
  for (auto op = chain.rbegin(); op != chain.rend(); ++op)
    for (unsigned long i = 1; i < (*op)->numOfOperands(); ++i) walk(w, (*op)->operandAt(i));
}

// A let's names are bound in its declaration values and its items: both are
// walked inside a scope of its own, pushed on a copy of the enclosing
// scopes, which stay as they are.
void step(Walk const& w, LetExpr const& node) {
  LetDeclNameStack scopes = w.lets ? *w.lets : LetDeclNameStack({}, {});
  scopes.push(node);
  Walk const inner{w.fcns, w.flags, &scopes};
  for (IdListValuePair const& declaration : node.declarations()) walk(inner, declaration.value());
  walk_items(inner, node.eqnItemList());
}

// The let test: a variable named after a let-bound identifier is no member,
// but what its subscripts and arguments use may be.
void step(Walk const& w, Variable const& node) {
  if (!w.fcns->variableFcn) return;
  if (w.lets && w.lets->lookup(leading_id(node).id()))
    descend(w, node);
  else
    report(w, node, w.fcns->variableFcn);
}

void step(Walk const& w, Time const& node) { notify(w.fcns->timeFcn, node); }
void step(Walk const&, EndIndex const&) {}
void step(Walk const&, NumberLiteral const&) {}
void step(Walk const&, CharacterVectorLiteral const&) {}
void step(Walk const& w, FullPathVariable const& node) { report(w, node, w.fcns->fullPathVariableFcn); }
void step(Walk const& w, RelativePathVariable const& node) { report(w, node, w.fcns->relativePathVariableFcn); }
void step(Walk const& w, UnitExpr const& node) {
  notify(w.fcns->unitExprFcn, node);
  walk(w, node.expr());
}
void step(Walk const& w, ValueExpr const& node) { walk(w, node.expr()); }
void step(Walk const& w, MatrixExpr const& node) {
  for (std::vector<Expr> const& row : node.rows())
    for (Expr const& element : row) walk(w, element);
}
void step(Walk const& w, FieldValueArrayExpr const& node) {
  for (IdentValuePair const& pair : node.pairList()) walk(w, pair.value());
}
void step(Walk const&, ConcreteValueExpr const&) {}
void step(Walk const& w, MRVIndex const& node) { walk(w, node.expr()); }
void step(Walk const& w, TransitionExpr const& node) { walk(w, node.expr()); }
void step(Walk const& w, ModechartEqnExpr const& node) { step(w, node.expr()); }
void step(Walk const& w, NativeFunctionCall const& node) { call_steps(w, node, w.fcns->nativeFunctionCallFcn); }
void step(Walk const& w, NumbraFunctionCall const& node) { call_steps(w, node, w.fcns->numbraFunctionCallFcn); }
void step(Walk const& w, VeltrixFunctionCall const& node) { call_steps(w, node, w.fcns->veltrixFunctionCallFcn); }
void step(Walk const& w, VeltrixLocalFunctionCall const& node) {
  call_steps(w, node, w.fcns->veltrixLocalFunctionCallFcn);
}
void step(Walk const& w, ValueRef const& node) { report(w, node, w.fcns->valueRefFcn); }
void step(Walk const& w, ObjectRef const& node) { notify(w.fcns->objectRefFcn, node); }

void walk(Walk const& w, Expr const& expr) {
  expr.visit([&w](auto const& node) { step(w, node); });
}

}  // namespace

VariableRecursion::~VariableRecursion() = default;

void visit_variables(Expr const& expr, VariableVisitFcns const& fcns, VisitPredicateFlags flags) {
  walk(Walk{&fcns, flags, nullptr}, expr);
}

}  // namespace veltrix::compiler::core
