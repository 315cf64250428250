/*
 * Checks the walk that visit_variables makes over an expression: which callbacks it calls, in
 * which order, and which names it leaves out because a let binds them. Each case picks a group of
 * callbacks that append the kind and text of their node to a log, and the log is compared entry by
 * entry. Callbacks for the reference kinds receive a recursion handle and decide themselves
 * whether the walk goes below their node; the others only observe it. Separate tests cover the
 * handle, exceptions thrown by a callback, and nodes of an impossible kind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>
#include <veltrix/compiler/core/analysis/VariableVisitor.hpp>

#include "analysis/AnalysisHelpers.hpp"

namespace analysis_test {
namespace {

using Log = std::vector<std::string>;

constexpr auto everything = static_cast<VisitPredicateFlags>(-1);
constexpr auto nothing = static_cast<VisitPredicateFlags>(0);

// For the variable x and the kind var this gives "var x", the form used in the expected logs.
std::string entry(char const* kind, Expr const& node) { return std::string(kind) + " " + text_of(node); }

// For callbacks that get the node alone: they cannot stop the walk, which goes on into the node's
// operands or arguments by itself.
template <class Node>
std::function<void(Node const&)> logs(Log& log, char const* kind) {
  // The log is captured by reference and must outlive the callbacks; walk_log ensures this by
  // owning the log during the walk.
  return [&log, kind](Node const& node) { log.push_back(entry(kind, node)); };
}

template <class Node>
std::function<void(Node const&, VariableRecursion const&)> logs_and_descends(Log& log, char const* kind) {
  return [&log, kind](Node const& node, VariableRecursion const& recursion) {
    // Logging before recursing puts a node ahead of its subscripts: f(x - c) is logged first, then
    // x, then c.
    log.push_back(entry(kind, node));
    recursion.recurse(node);
  };
}

// The callbacks a case sets; each logs the kind and the text of its node.
enum class Set {
  // The walk still passes over the whole tree, but nothing is logged.
  NONE,
  ALL,                       // every one, the reference kinds descending
  VARIABLES,                 // variableFcn alone, descending
  VARIABLES_NOT_DESCENDING,  // variableFcn alone, never descending
  VARIABLES_AND_OPERATORS,   // variableFcn descending, and opExprFcn
};

// Builds the larger groups on top of the smaller ones: each early return stops at its own group,
// and ALL runs to the end. A new group has to be placed where everything set before its return
// belongs to it.
VariableVisitFcns callbacks(Set set, Log& log) {
  VariableVisitFcns fcns;
  if (set == Set::NONE) return fcns;
  // Has to return before the next assignment, which would install a callback that descends.
  if (set == Set::VARIABLES_NOT_DESCENDING) {
    fcns.variableFcn = [&log](Variable const& node, VariableRecursion const&) { log.push_back(entry("var", node)); };
    return fcns;
  }
  fcns.variableFcn = logs_and_descends<Variable>(log, "var");
  if (set == Set::VARIABLES) return fcns;
  fcns.opExprFcn = logs<OpExpr>(log, "op");
  if (set == Set::VARIABLES_AND_OPERATORS) return fcns;
  fcns.fullPathVariableFcn = logs_and_descends<FullPathVariable>(log, "fpv");
  fcns.relativePathVariableFcn = logs_and_descends<RelativePathVariable>(log, "rpv");
  fcns.valueRefFcn = logs_and_descends<ValueRef>(log, "ref");
  fcns.objectRefFcn = logs<ObjectRef>(log, "obj");
  fcns.unitExprFcn = logs<UnitExpr>(log, "unit");
  fcns.timeFcn = logs<Time>(log, "time");
  fcns.numbraFunctionCallFcn = logs<NumbraFunctionCall>(log, "numbra");
  fcns.veltrixFunctionCallFcn = logs<VeltrixFunctionCall>(log, "veltrix");
  fcns.veltrixLocalFunctionCallFcn = logs<VeltrixLocalFunctionCall>(log, "local");
  fcns.nativeFunctionCallFcn = logs<NativeFunctionCall>(log, "native");
  return fcns;
}

Log walk_log(Expr const& e, Set set, VisitPredicateFlags flags = everything) {
  Log log;
  visit_variables(e, callbacks(set, log), flags);
  return log;
}

struct Case {
  char const* what;
  std::string text;
  Set set;
  VisitPredicateFlags flags;
  Log log;
};

char const* const branches = "if c, assert(p, 'm', Action = act); x elseif d, y else z end";

TEST(VisitVariables, CallsTheCallbacksInPreOrderAndKeepsItsLetScopes) {
  // The logs also fix the order of the parts of an if-expression. For branches with every flag the
  // walk gives c, then p, act and x from the first branch, then z from the else part, and only
  // then d and y from the elseif. Without CONDITIONS c and d drop out; without ASSERTIONS p and
  // act do.
  Case const cases[] = {
      {"all callbacks empty",
       "{time, 'm'} + internal_native_function_call__(lib.f(a)) + let b = c in b end + internal_object_ref__(o)",
       Set::NONE,
       everything,
       {}},
      {"the operator first, then its operands",
       "x + y",
       Set::VARIABLES_AND_OPERATORS,
       everything,
       {"op x + y", "var x", "var y"}},
      {"a chain down the first operands",
       "a - b - c",
       Set::VARIABLES_AND_OPERATORS,
       everything,
       {"op a - b - c", "op a - b", "var a", "var b", "var c"}},
      {"chains inside chains",
       "(((a - x) * b + f(x - c) - x')' : d : --x) < y(x) && z || x",
       Set::VARIABLES,
       everything,
       {"var a", "var x", "var b", "var f(x - c)", "var x", "var c", "var x", "var d", "var x", "var y(x)", "var x",
        "var z", "var x"}},
      {"a let's names are bound in its items",
       "let a = b in a + c end",
       Set::VARIABLES,
       everything,
       {"var b", "var c"}},
      {"and in its own values", "let a = a + 1; b = a in a + b end", Set::VARIABLES, everything, {}},
      {"a let-bound name's subscripts are walked",
       "let a = 1 in a(i) + a(j).b(k, n = v) end",
       Set::VARIABLES,
       everything,
       {"var i", "var j", "var k", "var v"}},
      {"an inner let shadows nothing outside it",
       "let a = 1 in let b = a in a + b + c end; b end",
       Set::VARIABLES,
       everything,
       {"var c", "var b"}},
      {"a field of a let-bound structure is no member",
       "let s = {x = 1} in s.x + p.s end",
       Set::VARIABLES,
       everything,
       {"var p.s"}},
      {"a variableFcn that never descends",
       "a(b(c)) + d",
       Set::VARIABLES_NOT_DESCENDING,
       everything,
       {"var a(b(c))", "var d"}},
      {"an empty fullPathVariableFcn hides its subscripts",
       "internal_full_path__(member(1), x) + y",
       Set::VARIABLES,
       everything,
       {"var y"}},
      {"flags 0: conditions and assertions skipped", branches, Set::VARIABLES, nothing, {"var x", "var z", "var y"}},
      {"conditions only", branches, Set::VARIABLES, CONDITIONS, {"var c", "var x", "var z", "var d", "var y"}},
      {"assertions only", branches, Set::VARIABLES, ASSERTIONS, {"var p", "var act", "var x", "var z", "var y"}},
      {"every part",
       branches,
       Set::VARIABLES,
       ASSERTIONS | CONDITIONS,
       {"var c", "var p", "var act", "var x", "var z", "var d", "var y"}},
      {"an assertion without action; its message never",
       "if c, assert(p, message('m:a', text(q), text(internal_value_ref__(r)))) else e end",
       Set::ALL,
       everything,
       {"var c", "var p", "var e"}},
      {"a transition's precondition is not walked",
       "internal_transition_expr__(e, p)",
       Set::ALL,
       everything,
       {"var e"}},
      {"a modechart expression as its if-expression",
       "internal_modechart_eqn_expr__(if c, x elseif d, y else z end)",
       Set::VARIABLES,
       nothing,
       {"var x", "var z", "var y"}},
      {"a modechart expression with its conditions",
       "internal_modechart_eqn_expr__(if c, x elseif d, y else z end)",
       Set::VARIABLES,
       CONDITIONS,
       {"var c", "var x", "var z", "var d", "var y"}},
      {"colon subscripts give nothing", "a(:, i, :)", Set::VARIABLES, everything, {"var a(:, i, :)", "var i"}},
      {"a variable's whole descent; names of named arguments are not walked",
       "a(i).b(j, :).f(k, n = v, internal_value_ref__(w) = u)",
       Set::ALL,
       everything,
       {"var a(i).b(j, :).f(k, n = v, internal_value_ref__(w) = u)", "var i", "var j", "var k", "var v", "var u"}},
      {"time and unit expressions", "{time, 'm'}", Set::ALL, everything, {"unit {time, 'm'}", "time time"}},
      {"kinds walked without a callback",
       "value(u, 'm') + [m1, m2; m3] + {k = f1} + internal_mrv_index__(g(r), 0, 2)",
       Set::VARIABLES,
       everything,
       {"var u", "var m1", "var m2", "var m3", "var f1", "var g(r)", "var r"}},
      {"leaves", "concrete_value__('double','1',2,1,1,4) + 1 + 'c' + \"d\"", Set::VARIABLES, everything, {}},
      {"a native call: positional, then named in the order of the names",
       "internal_native_function_call__(lib.f(x, k = y, a = z))",
       Set::ALL,
       everything,
       {"native internal_native_function_call__(lib.f(x, a = z, k = y))", "var x", "var z", "var y"}},
      {"the other calls",
       "internal_numbra_function_call__(lib.f(x), 1, 0, 1)",
       Set::ALL,
       everything,
       {"numbra internal_numbra_function_call__(lib.f(x),1,0,1)", "var x"}},
      {"",
       "internal_veltrix_function_call__(lib.f(x, 1))",
       Set::ALL,
       everything,
       {"veltrix internal_veltrix_function_call__(lib.f(x, 1))", "var x"}},
      {"",
       "internal_veltrix_local_function_call__(lib.f, h(x))",
       Set::ALL,
       everything,
       {"local internal_veltrix_local_function_call__(lib.f,h(x))", "var x"}},
      {"reference kinds",
       "internal_value_ref__(p.q, internal_value_ref_subs_tail__(a, :))",
       Set::ALL,
       everything,
       {"ref internal_value_ref__(p.q,internal_value_ref_subs_tail__(a, :))", "var a"}},
      {"",
       "internal_value_ref__(p.q, internal_value_ref_id_tail__(t))",
       Set::ALL,
       everything,
       {"ref internal_value_ref__(p.q,internal_value_ref_id_tail__(t))"}},
      {"",
       "internal_relative_path__(3, r, i, :)",
       Set::ALL,
       everything,
       {"rpv internal_relative_path__(3, r, i, :)", "var i"}},
      {"",
       "internal_full_path__(member(1), a, b)",
       Set::ALL,
       everything,
       {"fpv internal_full_path__(member(1), a, b)", "var a", "var b"}},
      {"", "internal_object_ref__(p.a)", Set::ALL, everything, {"obj internal_object_ref__(p.a)"}},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.text);
    // The whole log is compared, so a missing, additional or misplaced call fails the case.
    EXPECT_EQ(walk_log(expr(c.text), c.set, c.flags), c.log) << c.what;
  }
}

TEST(VisitVariables, ARecursionHandleDescendsIntoAnyNodeItIsGivenWithTheWalksScopes) {
  // Not part of the walked expression: the handle has to accept a node from elsewhere.
  Variable const other = node<Variable>("q(z, n = y)");
  Log log;
  VariableVisitFcns fcns;
  fcns.variableFcn = [&](Variable const& node, VariableRecursion const& recursion) {
    log.push_back(text_of(node));
    // Recursing into other visits what is below it, so z and y are logged but q(z, n = y) itself
    // is not. The subscript i never shows up because nothing recurses into a(i).
    if (node.id().id() == qdf::NbId("a")) recursion.recurse(other);
  };
  visit_variables(expr("a(i)"), fcns, everything);
  EXPECT_EQ(log, (Log{"a(i)", "z", "y"}));
  log.clear();
  // The let now binds z, and the binding also holds for the foreign node, so only y is left of its
  // two arguments.
  visit_variables(expr("let z = 1 in a(i) end"), fcns, everything);
  EXPECT_EQ(log, (Log{"a(i)", "y"}));
}

// A type of the test's own: catching it by this type shows that the walk neither wrapped nor
// replaced the exception.
struct Boom : std::runtime_error {
  using std::runtime_error::runtime_error;
};

TEST(VisitVariables, AnExceptionFromACallbackEndsTheWalkAndReachesTheCallerUnchanged) {
  Log log;
  VariableVisitFcns fcns;
  fcns.variableFcn = [&log](Variable const& node, VariableRecursion const& recursion) {
    log.push_back(text_of(node));
    if (node.id().id() == qdf::NbId("boom")) throw Boom("from the callback");
    recursion.recurse(node);
  };
  // The walk logs u and v, then w(a) without its a, which is let-bound, then x(boom(b)) and
  // boom(b), where the callback throws. So after and later must be missing from the log.
  Expr const e = expr("u + let a = v in let b = w(a) in x(boom(b)) + after end end + later");
  try {
    visit_variables(e, fcns, everything);
    ADD_FAILURE() << "no exception";
  } catch (Boom const& failure) {
    EXPECT_STREQ(failure.what(), "from the callback");
  }
  EXPECT_EQ(log, (Log{"u", "v", "w(a)", "x(boom(b))", "boom(b)"}));
  // A walk keeps nothing: the next one starts outside every let.
  log.clear();
  // Uses a and b again on purpose, the names bound by the two lets that the exception cut short.
  // Had those scopes survived, both names would be left out of this log.
  visit_variables(expr("a + b"), fcns, everything);
  EXPECT_EQ(log, (Log{"a", "b"}));
}

TEST(VisitVariables, AnImpossibleKindIsAnInvalidVisitWhereverItStands) {
  // No callback is set, so the error has to come from the walk's own choice by kind.
  VariableVisitFcns const none;
  Expr top = build_test::var("x");
  detail::TaggedUnionTestHook::setIndex(top, 24);
  ast_test::expect_logic_error([&] { visit_variables(top, none, everything); }, "invalid visit");
  // Puts back the index of a variable, which top really holds, before top is used or destroyed
  // again.
  detail::TaggedUnionTestHook::setIndex(top, 4);
  // The tree is this test's own, so one of its operands may be broken in
  // place for a moment.
  Expr const sum = expr("a + b + c");
  // The sum groups as (a + b) + c, so operand 0 is a + b and its operand 1 is b. The broken node
  // therefore lies two levels down, and the walk must reach it through intact ones.
  Expr& inner = const_cast<Expr&>(sum.get<OpExpr>().operandAt(0).get<OpExpr>().operandAt(1));
  detail::TaggedUnionTestHook::setIndex(inner, 24);
  ast_test::expect_logic_error([&] { visit_variables(sum, none, everything); }, "invalid visit");
  detail::TaggedUnionTestHook::setIndex(inner, 4);
}

}  // namespace
}  // namespace analysis_test
