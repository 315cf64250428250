/*
 * Answers what an expression uses by giving visit_variables callbacks that record a node and then
 * send the walk on into its subscripts and arguments. Which callbacks are set decides what is
 * found: a reference kind whose callback is empty is skipped with its subscripts. The set
 * collectors need one walk each. The let-declaration collectors share used_declarations, which
 * walks the value of each declaration it marks as well and takes the name lookup as a function, so
 * a flat list and a scope stack go through the same search.
 */
#include <cstddef>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <veltrix/compiler/core/analysis/UsageCollectors.hpp>
#include <veltrix/compiler/core/analysis/detail/DeclaredNames.hpp>
#include <veltrix/compiler/core/parser/ast/ReferenceConversions.hpp>

namespace veltrix::compiler::core {
namespace {

constexpr auto everything = static_cast<VisitPredicateFlags>(-1);

// A callback that does `act` with the node, then has the walk descend into
// the node's subscripts and arguments.
template <class Node, class Act>
std::function<void(Node const&, VariableRecursion const&)> act_then_recurse(Act act) {
  return [act](Node const& node, VariableRecursion const& recursion) {
    act(node);
    recursion.recurse(node);
  };
}

// A callback that only descends.
template <class Node>
std::function<void(Node const&, VariableRecursion const&)> recurse() {
  // Not the same as an empty callback, which would skip the subscripts too: in a variable a(b) the
  // walk reaches b only because the callback for a recurses.
  return act_then_recurse<Node>([](Node const&) {});
}

template <class Set>
auto add_to(Set& set) {
  return [&set](auto const& node) { set.insert(node); };
}

// The declarations of one scope that are found used, each at most once.
class Marks {
 public:
  // True when declaration `index` of the `count` was not marked before.
  bool mark(std::size_t index, std::size_t count) {
    // Sized on the first mark, so a scope nothing refers to keeps an empty vector and `of` returns
    // an empty list for it. `index` must be below `count`, which the caller checks.
    if (marked_.empty()) marked_.resize(count);
    if (marked_[index]) return false;
    marked_[index] = true;
    return true;
  }

  std::vector<IdListValuePair> of(std::vector<IdListValuePair> const& declarations) const {
    std::vector<IdListValuePair> used;
    for (std::size_t i = 0; i < marked_.size(); ++i)
      if (marked_[i]) used.push_back(declarations[i]);
    return used;
  }

 private:
  std::vector<bool> marked_;
};

using Scopes = std::span<std::vector<IdListValuePair> const>;
// Where a name used inside the scopes 0 to `visible` - 1 is declared: its
// scope and the index of its declaration there.
using Resolve =
    std::function<boost::optional<std::pair<std::size_t, unsigned long>>(qdf::NbId const& name, std::size_t visible)>;

// The declarations of `scopes` that `expr` needs, one list per scope, and
// those their values need in turn. The values to walk wait in a list rather
// than being walked from inside the walk that found them, so that a long
// chain of declarations, each using the next, needs no deeper stack.
std::vector<std::vector<IdListValuePair>> used_declarations(Expr const& expr, Scopes scopes, Resolve const& resolve) {
  std::vector<Marks> marks(scopes.size());
  std::vector<std::pair<std::size_t, std::size_t>> pending;
  std::size_t visible = scopes.size();
  VariableVisitFcns fcns;
  fcns.variableFcn = act_then_recurse<Variable>([&](Variable const& node) {
    auto const found = resolve(leading_id(node).id(), visible);
    // Leaves only this lambda: act_then_recurse still descends, so the x of an undeclared v(x) is
    // looked up.
    if (!found) return;
    auto const [scope, index] = *found;
    std::size_t const count = scopes[scope].size();
    // Marks indexes its flags unchecked, so a bad index has to stop here; with an empty
    // declaration list, every index does.
    if (index >= count)
      throw std::out_of_range("A let scope maps a name to declaration " + std::to_string(index) + " of " +
                              std::to_string(count) + ".");
    // Only the first mark queues the value, so with a = b and b = a each value is walked once and
    // the loop below ends.
    if (marks[scope].mark(index, count)) pending.emplace_back(scope, index);
  });
  fcns.fullPathVariableFcn = recurse<FullPathVariable>();
  fcns.relativePathVariableFcn = recurse<RelativePathVariable>();
  visit_variables(expr, fcns, everything);
  while (!pending.empty()) {
    // Copied out before the pop, because the walk below may push to `pending` and move its
    // elements.
    auto const [scope, index] = pending.back();
    pending.pop_back();
    // The callback reads `visible` by reference, so this narrows the lookups of the next walk. A
    // declaration in scope 1 of 3 sets it to 2: its value sees scopes 1 and 0, not 2.
    visible = scope + 1;
    visit_variables(scopes[scope][index].value(), fcns, everything);
  }
  std::vector<std::vector<IdListValuePair>> used;
  used.reserve(scopes.size());
  // A scope without marks gets a list too, so used[s] belongs to scopes[s]. Reading the flags by
  // index gives declaration order, whatever order `pending` was worked off in.
  for (std::size_t s = 0; s < scopes.size(); ++s) used.push_back(marks[s].of(scopes[s]));
  return used;
}

}  // namespace

void UsedFullPathVariables::operator()(Expr const& expr,
                                       boost::unordered::unordered_set<FullPathVariable>& result) const {
  VariableVisitFcns fcns;
  fcns.variableFcn = recurse<Variable>();
  fcns.fullPathVariableFcn = act_then_recurse<FullPathVariable>(add_to(result));
  fcns.valueRefFcn = recurse<ValueRef>();
  visit_variables(expr, fcns, everything);
}

boost::unordered::unordered_set<FullPathVariable> used_fpvs(Expr const& expr) {
  boost::unordered::unordered_set<FullPathVariable> result;
  UsedFullPathVariables()(expr, result);
  return result;
}

void UsedIds::operator()(Expr const& expr, boost::unordered::unordered_set<qdf::NbId>& result) const {
  VariableVisitFcns fcns;
  fcns.variableFcn =
      act_then_recurse<Variable>([&result](Variable const& node) { result.insert(leading_id(node).id()); });
  fcns.fullPathVariableFcn = recurse<FullPathVariable>();
  fcns.valueRefFcn =
      act_then_recurse<ValueRef>([&result](ValueRef const& node) { result.insert(node.firstId().id()); });
  fcns.objectRefFcn = [&result](ObjectRef const& node) { result.insert(node.firstId().id()); };
  visit_variables(expr, fcns, everything);
}

boost::unordered::unordered_set<qdf::NbId> used_ids(Expr const& expr) {
  boost::unordered::unordered_set<qdf::NbId> result;
  UsedIds()(expr, result);
  return result;
}

// names_ holds indices into declarations_, so the two must stay in step; the copy makes them
// independent of the caller's vector.
UsedLetDecls::UsedLetDecls(std::vector<IdListValuePair> const& declarations) : declarations_(declarations) {
  detail::enter_declared_names(declarations_, names_);
}

std::vector<IdListValuePair> UsedLetDecls::operator()(Expr const& expr) const {
  // The one list is scope 0 and `visible` is 1 in every walk, so the second parameter can be
  // ignored.
  auto const resolve = [this](qdf::NbId const& name,
                              std::size_t) -> boost::optional<std::pair<std::size_t, unsigned long>> {
    auto const found = names_.find(name);
    if (found == names_.end()) return boost::none;
    return std::make_pair(std::size_t{0}, found->second);
  };
  return std::move(used_declarations(expr, Scopes(&declarations_, 1), resolve).front());
}

std::vector<std::vector<IdListValuePair>> used_let_decls(Expr const& expr, LetDeclNameStack const& stack) {
  LetDeclNameStack::NameStack const& names = stack.nameStack();
  LetDeclNameStack::DeclStack const& declarations = stack.declStack();
  // Lookups count down from the number of declaration lists and index the name maps, so a shorter
  // `names` would be read past its end.
  if (names.size() != declarations.size())
    throw std::out_of_range("A let-scope stack with " + std::to_string(names.size()) + " name maps and " +
                            std::to_string(declarations.size()) + " declaration lists.");
  auto const resolve = [&names](qdf::NbId const& name, std::size_t visible) {
    return detail::innermost_declaring(names, visible, name);
  };
  return used_declarations(expr, declarations, resolve);
}

boost::unordered::unordered_set<Variable> used_variables(Expr const& expr, VisitPredicateFlags flags) {
  boost::unordered::unordered_set<Variable> result;
  VariableVisitFcns fcns;
  fcns.variableFcn = act_then_recurse<Variable>(add_to(result));
  fcns.fullPathVariableFcn = recurse<FullPathVariable>();
  visit_variables(expr, fcns, flags);
  return result;
}

boost::unordered::unordered_set<ValueRef> used_valuerefs(Expr const& expr, VisitPredicateFlags flags) {
  boost::unordered::unordered_set<ValueRef> result;
  VariableVisitFcns fcns;
  fcns.variableFcn = recurse<Variable>();
  fcns.fullPathVariableFcn = recurse<FullPathVariable>();
  // Recursing after the insert is what finds a value reference used as a subscript of another.
  fcns.valueRefFcn = act_then_recurse<ValueRef>(add_to(result));
  visit_variables(expr, fcns, flags);
  return result;
}

}  // namespace veltrix::compiler::core
