#pragma once

#include <boost/variant/static_visitor.hpp>
#include <veltrix/compiler/core/analysis/LetDeclNameStack.hpp>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Arguments.hpp>
#include <veltrix/compiler/core/parser/ast/EqnItem.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/ParenSubs.hpp>
#include <veltrix/compiler/core/parser/ast/ValueRefTail.hpp>

namespace veltrix::compiler::core {

// The rebuilding transformer over expressions: applied to an expression it
// returns a new one, built bottom-up from the results of its children. A
// subclass overrides the operations of the node kinds it replaces and
// inherits the rebuilding of the others; with nothing overridden the result
// is == to the input and prints the same.
//
// Leaves (time, end, concrete values, object references) and calls written
// without an argument list come back as the same node, literals as copies;
// every other node is rebuilt, changed children or not. Every child
// expression goes through process(Expr const&), never straight to an
// operator(), so an override of process sees each of them.
//
// While it descends the visitor keeps the scopes of the let-expressions it
// is inside (letStack()), so that an override can tell let-bound names from
// model members. A visitor serves one transformation at a time and may be
// used again, also after a transformation that failed.
class VELTRIX_CORE_API ExprTransformVisitor : public boost::static_visitor<Expr> {
 public:
  // A visitor inside no let-expression.
  ExprTransformVisitor();
  virtual ~ExprTransformVisitor();

  // The node itself.
  virtual Expr operator()(Time const& node);
  virtual Expr operator()(EndIndex const& node);
  // A copy.
  virtual Expr operator()(NumberLiteral const& node);
  virtual Expr operator()(CharacterVectorLiteral const& node);
  // The node itself.
  virtual Expr operator()(ConcreteValueExpr const& node);
  // The precondition, then the expression.
  virtual Expr operator()(TransitionExpr const& node);
  // Its if-expression through processIfExpr.
  virtual Expr operator()(ModechartEqnExpr const& node);
  // The subscripts, when there are any.
  virtual Expr operator()(FullPathVariable const& node);
  virtual Expr operator()(RelativePathVariable const& node);
  // The subscripts of each leading component in order, then the tail.
  virtual Expr operator()(Variable const& node);
  // The tail, when there is one; the indices of the leading path are
  // values, not expressions, and stay as they are.
  virtual Expr operator()(ValueRef const& node);
  // The node itself.
  virtual Expr operator()(ObjectRef const& node);
  virtual Expr operator()(UnitExpr const& node);
  virtual Expr operator()(ValueExpr const& node);
  // Row by row, each from its first element to its last.
  virtual Expr operator()(MatrixExpr const& node);
  // A call written without an argument list is the node itself; otherwise
  // the positional arguments in order, then (native calls only) the named
  // ones in the order of their names.
  virtual Expr operator()(NativeFunctionCall const& node);
  virtual Expr operator()(NumbraFunctionCall const& node);
  virtual Expr operator()(VeltrixFunctionCall const& node);
  virtual Expr operator()(VeltrixLocalFunctionCall const& node);
  // processIfExpr.
  virtual Expr operator()(IfExpr const& node);
  // The operands last first: a - b visits b, then a; 1:2:3 visits 3, 2, 1.
  virtual Expr operator()(OpExpr const& node);
  // Each value in order.
  virtual Expr operator()(FieldValueArrayExpr const& node);
  // Inside a new innermost scope of letStack(): each declaration's value in
  // order, then each item. The scope is closed again however the let is
  // left, an exception included.
  virtual Expr operator()(LetExpr const& node);
  virtual Expr operator()(MRVIndex const& node);

  // The operator() of the kind `expr` holds; an impossible kind raises
  // std::logic_error "invalid visit".
  virtual Expr process(Expr const& expr);
  // The positional arguments as a subscript list, then each named argument:
  // its name rebuilt by this class's own operator() for variables or value
  // references (an override of those does not apply to names), then its
  // value. The ":=" flags and the list's range are kept.
  virtual Arguments process(Arguments const& arguments);
  // The expression of each expression subscript in order; colons are
  // copied.
  virtual ParenSubs process(ParenSubs const& subs);
  // A subscript tail through process(ParenSubs const&); an identifier tail
  // is copied.
  virtual ValueRefTail process(ValueRefTail const& tail);
  // An expression; or an assertion's action, when it has one, then its
  // predicate (its message is carried over unvisited).
  virtual EqnItem process(EqnItem const& item);
  // The condition, the if items, the else items, then each elseif branch
  // (its condition, then its items). Serves if-expressions and modechart
  // expressions alike.
  virtual IfExpr processIfExpr(IfExpr const& node);

  // The scopes of the let-expressions the visitor is inside, innermost
  // last: a snapshot that later pushes and pops leave as it is.
  LetDeclNameStack letStack() const;

 protected:
  // Chains of operators (a + b + c + ..., x'''...) nest one level per
  // operator, so walking them by one call per level would need a stack as
  // deep as the chain is long. A visitor made with this tag rebuilds the
  // first operands of operators in a loop instead; in return its class keeps
  // process(Expr const&) and operator()(OpExpr const&) as this class
  // defines them (every other operation may be overridden), so that the
  // loop does what those calls would have done. A visitor of this class
  // itself always loops.
  struct KeepsChainOperations {};
  explicit ExprTransformVisitor(KeepsChainOperations);

 private:
  bool loopsOverChains() const;

  LetDeclNameStack letStack_;
  bool keepsChainOperations_;
};

// The result of the visitor's operator() for the kind `expr` holds, called
// without going through process(Expr const&): an override of process sees
// the children of `expr`, not `expr` itself. An impossible kind raises std::logic_error "invalid
// visit".
VELTRIX_CORE_API Expr expr_transform(Expr const& expr, ExprTransformVisitor& visitor);

}  // namespace veltrix::compiler::core
