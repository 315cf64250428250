/*
 * Writes and recognises the marker call veltrix.compilerEval(x), and orders unique member paths.
 * to_compiler_eval and compiler_eval undo each other: both take their two names from the same
 * reserved-name helpers. The path order works on its own, in two passes: one over the member steps
 * with base elements skipped, and one over all elements when the steps tie.
 */
#include <algorithm>
#include <veltrix/compiler/core/analysis/CompilerEvalAndPathOrder.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/ReferenceConversions.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ReservedName.hpp>

namespace veltrix::compiler::core {
namespace {

qdf::NbId const& veltrix_id() { return detail::reserved_name<"veltrix">(); }
qdf::NbId const& compiler_eval_id() { return detail::reserved_name<"compilerEval">(); }

}  // namespace

qdf::BasicNbIdPath<2> compiler_eval_name() { return qdf::BasicNbIdPath<2>({veltrix_id(), compiler_eval_id()}); }

Variable to_compiler_eval(Expr const& x) {
  return Variable(Ident(compiler_eval_id(), qdf::Range()), nbidpath_to_idsubspath(qdf::NbIdPath(veltrix_id())),
                  Arguments({Subscript(x)}, {}, qdf::Range()), qdf::Range());
}

boost::optional<Expr> compiler_eval(Expr const& expr) {
  if (expr.id() != Expr::index_of<Variable>) return boost::none;
  Variable const& variable = expr.get<Variable>();
  IdSubsPath const& path = variable.leadingPath();
  // The size test has to come first, because path[0] is read right after it and below.
  if (path.size() != 1 || path[0].ident().id() != veltrix_id()) return boost::none;
  if (variable.id().id() != compiler_eval_id() || path[0].subs()) return boost::none;
  boost::optional<Arguments> const tail = variable.tail();
  if (!tail || !tail->namedArgs().empty() || tail->posArgs().size() != 1) return boost::none;
  Subscript const& argument = tail->posArgs()[0];
  // A colon subscript holds no expression, so there is nothing to unwrap.
  if (!argument.expr()) return boost::none;
  return *argument.expr();
}

namespace {

bool is_step(UniquePathElement const& element) {
  return element.id() != UniquePathElement::index_of<BaseClassPathElement>;
}

// -1 when `a` orders before `b`, 1 otherwise; `a` and `b` differ.
int order_of_different(UniquePathElement const& a, UniquePathElement const& b) { return compare(a, b) == 1 ? -1 : 1; }

}  // namespace

// Base elements do not count as steps: base.x against x is one step each and equal, so the sizes 2
// and 1 decide and the result is 1.
int shallowest_first_minimize_base_cmp(kerv::core::tmpl::Expressions<UniquePathElement> const& a,
                                       kerv::core::tmpl::Expressions<UniquePathElement> const& b) {
  // The steps of both in turn: the number of steps decides first, then the
  // first pair of steps that differ.
  auto stepA = a.begin();
  auto stepB = b.begin();
  int stepOrder = 0;
  for (;;) {
    stepA = std::find_if(stepA, a.end(), is_step);
    stepB = std::find_if(stepB, b.end(), is_step);
    if (stepA == a.end()) break;
    if (stepB == b.end()) return 1;
    // Only the first difference is remembered, and the walk goes on, because a differing step
    // count found later overrides it.
    if (stepOrder == 0 && !(*stepA == *stepB)) stepOrder = order_of_different(*stepA, *stepB);
    ++stepA;
    ++stepB;
  }
  if (stepB != b.end()) return -1;
  if (stepOrder != 0) return stepOrder;
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  // Here steps and sizes agree, so the paths can differ only in where their base elements stand.
  for (std::size_t i = 0; i < a.size(); ++i) {
    int const c = compare(a[i], b[i]);
    if (c == 1) return -1;
    if (c == 2) return 1;
  }
  return 0;
}

}  // namespace veltrix::compiler::core
