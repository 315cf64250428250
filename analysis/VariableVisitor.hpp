#pragma once

#include <cstdint>
#include <functional>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>

namespace veltrix::compiler::core {

// Which optional parts of a tree visit_variables walks; bits not named here
// have no effect, so -1 walks everything.
enum VisitPredicateFlags : std::int32_t {
  // Each assertion's predicate and, when it has one, its action; when clear,
  // assertion items are skipped whole.
  ASSERTIONS = 1,
  // The condition of every if-expression and of each of its elseif
  // branches; when clear, the branches' items are still walked.
  CONDITIONS = 2,
};

constexpr VisitPredicateFlags operator|(VisitPredicateFlags a, VisitPredicateFlags b) {
  return static_cast<VisitPredicateFlags>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

// Handed to a callback of a reference kind that carries subscripts, valid
// during the call only: recurse(node) has the walk go on into the node's
// subscripts and arguments, with the walk's callbacks, flags and let
// scopes. A callback that does not call it leaves them unwalked.
class VELTRIX_CORE_API VariableRecursion {
 public:
  virtual ~VariableRecursion();
  // The subscripts of each leading component in order, then the tail's
  // positional arguments and the values of its named arguments; colons and
  // the names of named arguments are not walked.
  virtual void recurse(Variable const& node) const = 0;
  // The subscripts of a subscript tail; an identifier tail and the indices
  // of the leading path are values, with nothing to walk.
  virtual void recurse(ValueRef const& node) const = 0;
  // The subscripts, when there are any.
  virtual void recurse(FullPathVariable const& node) const = 0;
  virtual void recurse(RelativePathVariable const& node) const = 0;
};

// The callbacks of visit_variables; any of them may be empty.
struct VariableVisitFcns {
  // Every variable whose leading identifier no enclosing let-expression of
  // the walked tree declares. When empty, every variable is skipped with its
  // subscripts and arguments, let-bound or not.
  std::function<void(Variable const&, VariableRecursion const&)> variableFcn;
  // Every node of its kind; when empty, the node is skipped with its
  // subscripts.
  std::function<void(FullPathVariable const&, VariableRecursion const&)> fullPathVariableFcn;
  std::function<void(RelativePathVariable const&, VariableRecursion const&)> relativePathVariableFcn;
  std::function<void(ValueRef const&, VariableRecursion const&)> valueRefFcn;
  // Every object reference, which has nothing below it.
  std::function<void(ObjectRef const&)> objectRefFcn;
  // Every node of its kind, before what is below it, which is walked
  // whether the member is set or not.
  std::function<void(UnitExpr const&)> unitExprFcn;
  std::function<void(OpExpr const&)> opExprFcn;
  std::function<void(Time const&)> timeFcn;
  std::function<void(NumbraFunctionCall const&)> numbraFunctionCallFcn;
  std::function<void(VeltrixFunctionCall const&)> veltrixFunctionCallFcn;
  std::function<void(VeltrixLocalFunctionCall const&)> veltrixLocalFunctionCallFcn;
  std::function<void(NativeFunctionCall const&)> nativeFunctionCallFcn;
};

// Walks `expr` depth first, calling a node's callback before anything below
// it is walked, children in source order, on the caller's thread. It keeps
// the scopes of the let-expressions it is inside, in which a let's names are
// bound in its own declaration values as well as in its items. A variable
// whose leading identifier is let-bound there (s.x after let s = ...) is
// not reported; its subscripts and arguments are walked all the same. Not
// walked: a transition's precondition, assertion messages, and what the
// flags leave out. An exception from a callback ends the walk and reaches
// the caller unchanged; an impossible kind raises std::logic_error "invalid
// visit".
VELTRIX_CORE_API void visit_variables(Expr const& expr, VariableVisitFcns const& fcns, VisitPredicateFlags flags);

}  // namespace veltrix::compiler::core
