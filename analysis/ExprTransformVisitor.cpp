/*
 * Rebuilds an expression tree by recursive descent. process(Expr const&) picks the operator() for
 * the kind a node holds; that operator sends the child expressions back through process and builds
 * a new node from the results, carrying over ranges, names, units and flags. The let scope stack
 * is the state that changes during the descent: the let operation pushes a scope and a guard
 * object restores the stack. Chains of operators are either walked in a loop or by recursion,
 * depending on the visitor's class.
 */
#include <boost/container/small_vector.hpp>
#include <map>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>
#include <veltrix/compiler/core/analysis/ExprTransformVisitor.hpp>
#include <veltrix/compiler/core/parser/ast/NamedArgumentName.hpp>

namespace veltrix::compiler::core {
namespace {

// The subscripts of an optional list, when there is one.
boost::optional<ParenSubs> process_subs(ExprTransformVisitor& visitor, boost::optional<ParenSubs> const& subs) {
  // An absent list stays absent and does not turn into an empty one.
  if (!subs) return boost::none;
  return visitor.process(*subs);
}

std::vector<Expr> process_each(ExprTransformVisitor& visitor, std::vector<Expr> const& exprs) {
  std::vector<Expr> processed;
  processed.reserve(exprs.size());
  for (Expr const& expr : exprs) processed.push_back(visitor.process(expr));
  return processed;
}

// Most chains are short: their operators and operands stay on the stack.
using Chain = boost::container::small_vector<OpExpr const*, 8>;
using Operands = boost::container::small_vector<Expr, 8>;

// The operator `op` over its rebuilt first operand and the rebuilt others,
// which are the last entries of `later`, the second operand last.
Expr rebuild_operator(OpExpr const& op, Expr first, Operands& later) {
  // Moves the last entry out and removes it, so that the operands of the next operator outwards
  // are then at the end.
  auto const take = [&later] {
    Expr operand = std::move(later.back());
    later.pop_back();
    return operand;
  };
  // A unary operator takes nothing from `later`. For 1:2:3 the entries were pushed as 3, then 2,
  // so the first take gives the second operand 2 and the next one the third operand 3.
  switch (op.numOfOperands()) {
    case 1:
      return OpExpr(op.opType(), first, op.range());
    case 2:
      return OpExpr(op.opType(), first, take(), op.range());
    default: {
      // Taken in a statement of its own: two calls of take in one argument list would run in an
      // unspecified order and could swap the operands.
      Expr const second = take();
      return OpExpr(op.opType(), first, second, take(), op.range());
    }
  }
}

std::vector<EqnItem> process_items(ExprTransformVisitor& visitor, std::vector<EqnItemHandle> const& items) {
  std::vector<EqnItem> processed;
  processed.reserve(items.size());
  for (EqnItemHandle const& item : items) processed.push_back(visitor.process(item.get()));
  return processed;
}

// Restores the stack a let-expression found, however the let is left: the
// handle saved before the push goes back in place, which cannot fail.
class LetScope {
 public:
  // The copy into saved_ is made in the initialiser list, before the body pushes. If the push
  // throws, the destructor does not run, and the stack is left to push's own undoing.
  LetScope(LetDeclNameStack& stack, LetExpr const& let) : stack_(stack), saved_(stack) { stack_.push(let); }
  LetScope(LetScope const&) = delete;
  LetScope& operator=(LetScope const&) = delete;
  ~LetScope() { stack_ = std::move(saved_); }

 private:
  LetDeclNameStack& stack_;
  LetDeclNameStack saved_;
};

// Used for positional arguments and parenthesised subscripts alike. The result has as many entries
// as the input, in the same order, since a subscript without an expression is copied into its
// place.
std::vector<Subscript> process_subscripts(ExprTransformVisitor& visitor, std::vector<Subscript> const& subscripts) {
  std::vector<Subscript> processed;
  processed.reserve(subscripts.size());
  for (Subscript const& subscript : subscripts)
    processed.push_back(subscript.expr() ? Subscript(visitor.process(*subscript.expr())) : subscript);
  return processed;
}

}  // namespace

ExprTransformVisitor::ExprTransformVisitor() : letStack_({}, {}), keepsChainOperations_(false) {}
ExprTransformVisitor::ExprTransformVisitor(KeepsChainOperations) : letStack_({}, {}), keepsChainOperations_(true) {}
ExprTransformVisitor::~ExprTransformVisitor() = default;

LetDeclNameStack ExprTransformVisitor::letStack() const { return letStack_; }

// The typeid test is true only for an object of exactly this class. A subclass made without the
// tag may override process or the operator operation, and a loop would pass those overrides by, so
// it gets the recursion. The test is made at each visit because during this class's constructor
// typeid would name this class for a subclass object too.
bool ExprTransformVisitor::loopsOverChains() const {
  return keepsChainOperations_ || typeid(*this) == typeid(ExprTransformVisitor);
}

Expr ExprTransformVisitor::operator()(Time const& node) { return node; }
Expr ExprTransformVisitor::operator()(EndIndex const& node) { return node; }
Expr ExprTransformVisitor::operator()(NumberLiteral const& node) { return node; }
Expr ExprTransformVisitor::operator()(CharacterVectorLiteral const& node) { return node; }
Expr ExprTransformVisitor::operator()(ConcreteValueExpr const& node) { return node; }
Expr ExprTransformVisitor::operator()(ObjectRef const& node) { return node; }

Expr ExprTransformVisitor::operator()(TransitionExpr const& node) {
  // Processed in its own statement to fix the order: the precondition is visited before the
  // expression.
  Expr const preCondition = process(node.preCondition());
  return TransitionExpr(process(node.expr()), preCondition);
}

Expr ExprTransformVisitor::operator()(ModechartEqnExpr const& node) {
  // The constructor gets the IfExpr from processIfExpr directly, so an override of the
  // if-expression operation does not apply here, while one of processIfExpr does.
  return ModechartEqnExpr(processIfExpr(node.expr()));
}

Expr ExprTransformVisitor::operator()(FullPathVariable const& node) {
  return FullPathVariable(node.paths(), process_subs(*this, node.subs()), node.originalVariable(), node.range());
}

Expr ExprTransformVisitor::operator()(RelativePathVariable const& node) {
  return RelativePathVariable(node.depth(), node.id(), process_subs(*this, node.subs()), node.range());
}

Expr ExprTransformVisitor::operator()(Variable const& node) {
  IdSubsPath path;
  for (IdParenSubs const& component : node.leadingPath())
    path.push_back(IdParenSubs(component.ident(), process_subs(*this, component.subs())));
  boost::optional<Arguments> tail;
  if (auto const arguments = node.tail()) tail = process(*arguments);
  return Variable(node.id(), path, tail, node.range());
}

Expr ExprTransformVisitor::operator()(ValueRef const& node) {
  boost::optional<ValueRefTail> tail;
  if (node.tail()) tail = process(*node.tail());
  return ValueRef(node.id(), node.leadingPath(), tail, node.originalVariable(), node.range());
}

Expr ExprTransformVisitor::operator()(UnitExpr const& node) {
  return UnitExpr(process(node.expr()), node.unit(), node.range());
}

Expr ExprTransformVisitor::operator()(ValueExpr const& node) {
  Expr const value = process(node.expr());
  // The literal text is passed on as it was, even when an override has changed the value beside
  // it.
  if (auto const& text = node.cvLiteral()) return ValueExpr(value, node.unit(), *text, node.range());
  return ValueExpr(value, node.unit(), node.range());
}

Expr ExprTransformVisitor::operator()(MatrixExpr const& node) {
  std::vector<std::vector<Expr>> rows;
  rows.reserve(node.numOfRows());
  for (std::vector<Expr> const& row : node.rows()) {
    std::vector<Expr>& elements = rows.emplace_back();
    elements.reserve(row.size());
    for (Expr const& element : row) elements.push_back(process(element));
  }
  return MatrixExpr(rows, node.range());
}

Expr ExprTransformVisitor::operator()(NativeFunctionCall const& node) {
  // Returning the node keeps a call without an argument list distinct from one with an empty list;
  // the same test opens the other three call operations.
  if (node.noArgs()) return node;
  std::vector<Expr> const positional = process_each(*this, node.posArgs());
  std::map<qdf::NbId, Expr> named;
  // The names come in ascending order, so each new entry belongs at the end and the hint spares a
  // search of the map.
  for (auto const& [name, value] : node.namedArgs()) named.emplace_hint(named.end(), name, process(value));
  return NativeFunctionCall(node.path(), positional, named, node.range());
}

Expr ExprTransformVisitor::operator()(NumbraFunctionCall const& node) {
  if (node.noArgs()) return node;
  return NumbraFunctionCall(node.path(), process_each(*this, node.posArgs()), node.isEnum(), node.dottedEnum(),
                            node.evalCompileTime(), node.range());
}

Expr ExprTransformVisitor::operator()(VeltrixFunctionCall const& node) {
  if (node.noArgs()) return node;
  return VeltrixFunctionCall(node.path(), process_each(*this, node.posArgs()), node.range());
}

Expr ExprTransformVisitor::operator()(VeltrixLocalFunctionCall const& node) {
  if (node.noArgs()) return node;
  return VeltrixLocalFunctionCall(node.path(), node.fcnId(), process_each(*this, node.posArgs()), node.range());
}

Expr ExprTransformVisitor::operator()(IfExpr const& node) { return processIfExpr(node); }

Expr ExprTransformVisitor::operator()(OpExpr const& node) {
  // When it loops, the operators of a chain down the first operands are
  // taken in turn: each one's later operands are processed (last first),
  // then the walk goes on with its first operand, as process() of that
  // operand would have done, until a first operand is no operator. The
  // results are then built from the innermost operator outwards.
  bool const loops = loopsOverChains();
  // For (a - b) - c the chain becomes outer, inner and `later` becomes c, b. After a is processed,
  // the inner operator takes b to give a - b, and the outer one takes c.
  Chain chain;
  Operands later;
  for (OpExpr const* op = &node;;) {
    chain.push_back(op);
    // Counts from the last operand down to index 1: three operands give 2, then 1, and a unary
    // operator gives none. Operand 0 is left for the walk.
    for (unsigned long i = op->numOfOperands(); i-- > 1;) later.push_back(process(op->operandAt(i)));
    Expr const& first = op->operandAt(0);
    // Without looping the chain holds this one operator, and a nested first operand goes through
    // the virtual process below, one call per level.
    if (!loops || first.id() != Expr::index_of<OpExpr>) break;
    op = &first.get<OpExpr>();
  }
  Expr result = process(chain.back()->operandAt(0));
  // The reverse walk consumes `later` from its end, exactly against the order of pushing, so it is
  // empty when the outermost operator is built.
  for (auto op = chain.rbegin(); op != chain.rend(); ++op) result = rebuild_operator(**op, std::move(result), later);
  return result;
}

Expr ExprTransformVisitor::operator()(FieldValueArrayExpr const& node) {
  kerv::core::tmpl::Expressions<IdentValuePair> pairs;
  for (IdentValuePair const& pair : node.pairList())
    pairs.push_back(IdentValuePair(pair.ident(), process(pair.value()), pair.rightLocation()));
  return FieldValueArrayExpr(pairs, node.range());
}

Expr ExprTransformVisitor::operator()(LetExpr const& node) {
  // Opened before the first declaration is processed, so the values of the declarations already
  // see the names of their own let. The scope holds the declarations of the input node, not the
  // rebuilt ones.
  LetScope const scope(letStack_, node);
  std::vector<IdListValuePair> declarations;
  declarations.reserve(node.numOfDeclarations());
  for (IdListValuePair const& declaration : node.declarations())
    declarations.emplace_back(declaration.ids(), process(declaration.value()), declaration.colonEquals());
  return LetExpr(declarations, process_items(*this, node.eqnItemList()), node.range());
}

Expr ExprTransformVisitor::operator()(MRVIndex const& node) {
  return MRVIndex(process(node.expr()), node.rvIndex(), node.numRvs(), node.range());
}

Expr ExprTransformVisitor::process(Expr const& expr) {
  // The call on *this is virtual, so this is where a subclass's override for a node kind takes
  // effect.
  return expr.visit([this](auto const& node) -> Expr { return (*this)(node); });
}

Arguments ExprTransformVisitor::process(Arguments const& arguments) {
  // Goes to the helper and not to process(ParenSubs const&), so an override of that one does not
  // see positional arguments.
  std::vector<Subscript> const positional = process_subscripts(*this, arguments.posArgs());
  std::vector<NamedArgument> named;
  named.reserve(arguments.namedArgs().size());
  for (NamedArgument const& argument : arguments.namedArgs()) {
    NamedArgumentName const name = argument.name().visit([this](auto const& held) -> NamedArgumentName {
      // The qualified call is not virtual. It returns the same kind it was given, which get relies
      // on; an override could return another kind. Subscripts inside the name still go through the
      // virtual process.
      return NamedArgumentName(
          this->ExprTransformVisitor::operator()(held).template get<std::remove_cvref_t<decltype(held)>>());
    });
    named.emplace_back(name, process(argument.value()), argument.colonEquals());
  }
  return Arguments(positional, named, arguments.range());
}

ParenSubs ExprTransformVisitor::process(ParenSubs const& subs) {
  return ParenSubs(process_subscripts(*this, subs.subs()), subs.range());
}

ValueRefTail ExprTransformVisitor::process(ValueRefTail const& tail) {
  return tail.visit([this](auto const& held) -> ValueRefTail {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(held)>, ParenSubs>)
      return ValueRefTail(process(held));
    else
      return ValueRefTail(held);
  });
}

EqnItem ExprTransformVisitor::process(EqnItem const& item) {
  return item.visit([this](auto const& held) -> EqnItem {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(held)>, Expr>) {
      return EqnItem(process(held));
    } else {
      // The action is handled before the predicate, and an assertion without one stays without
      // one.
      boost::optional<Expr> action;
      if (held.action()) action = process(*held.action());
      Expr const predicate = process(held.predicate());
      return EqnItem(EqnAssertion(predicate, held.message(), action, held.range()));
    }
  });
}

IfExpr ExprTransformVisitor::processIfExpr(IfExpr const& node) {
  Expr const condition = process(node.condition());
  std::vector<EqnItem> const ifItems = process_items(*this, node.ifEqnItems());
  // The else items are visited before the elseif branches, although they come after them in source
  // text. Separate statements keep this order, which argument evaluation would not guarantee.
  std::vector<EqnItem> const elseItems = process_items(*this, node.elseEqnItems());
  std::vector<ElseifBranch> branches;
  branches.reserve(node.numOfElseifBranches());
  for (ElseifBranch const& branch : node.elseifBranches()) {
    Expr const branchCondition = process(branch.condition());
    branches.emplace_back(branchCondition, process_items(*this, branch.eqnItems()));
  }
  return IfExpr(condition, ifItems, elseItems, branches, node.range());
}

Expr expr_transform(Expr const& expr, ExprTransformVisitor& visitor) {
  // The qualified name skips an override of process for the root only; the operator() called from
  // there is still virtual.
  return visitor.ExprTransformVisitor::process(expr);
}

}  // namespace veltrix::compiler::core
