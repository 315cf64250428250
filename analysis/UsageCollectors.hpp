#pragma once

#include <boost/unordered/unordered_map.hpp>
#include <boost/unordered/unordered_set.hpp>
#include <qdf/NbId.hpp>
#include <vector>
#include <veltrix/compiler/core/analysis/LetDeclNameStack.hpp>
#include <veltrix/compiler/core/analysis/VariableVisitor.hpp>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/IdListValuePair.hpp>

// What an expression uses, collected by one walk of visit_variables each.
// The sets hash and compare their elements by value: source ranges and the
// variable a reference was converted from take no part, so two occurrences
// written alike count once. Names bound by a let-expression inside the
// walked expression are never collected, but what their subscripts and
// arguments use is.
namespace veltrix::compiler::core {

// The full-path variables, also those in the subscripts of variables,
// full-path variables and value references; not those inside relative-path
// variables. Assertions and conditions included.
struct VELTRIX_CORE_API UsedFullPathVariables {
  // Adds to what `result` holds.
  void operator()(Expr const& expr, boost::unordered::unordered_set<FullPathVariable>& result) const;
};
VELTRIX_CORE_API boost::unordered::unordered_set<FullPathVariable> used_fpvs(Expr const& expr);

// The first identifier of every variable, value reference and object
// reference (a of a.b.c), seen where used_fpvs looks.
struct VELTRIX_CORE_API UsedIds {
  // Adds to what `result` holds.
  void operator()(Expr const& expr, boost::unordered::unordered_set<qdf::NbId>& result) const;
};
VELTRIX_CORE_API boost::unordered::unordered_set<qdf::NbId> used_ids(Expr const& expr);

// Which of a list of declarations an expression needs, directly or through
// the values of the declarations it needs. A name used counts when it is
// the leading identifier of a variable (s of s.x); the first declaration of
// a name declares it. Immutable: one object may serve several threads at
// once.
class VELTRIX_CORE_API UsedLetDecls {
 public:
  explicit UsedLetDecls(std::vector<IdListValuePair> const& declarations);
  // In declaration order; each value is walked once at most, so
  // declarations that use each other end the search.
  std::vector<IdListValuePair> operator()(Expr const& expr) const;

 private:
  std::vector<IdListValuePair> declarations_;
  boost::unordered::unordered_map<qdf::NbId, unsigned long> names_;
};

// The declarations of the let scopes of `stack` that `expr` needs, one list
// per scope, outermost first, each in declaration order. A name resolves to
// the innermost scope that declares it, and the value of a declaration is
// resolved against its own scope and those around it, never against inner
// ones. A stack whose name maps and declaration lists differ in number, or
// map a name to a declaration that is not there, raises std::out_of_range.
VELTRIX_CORE_API std::vector<std::vector<IdListValuePair>> used_let_decls(Expr const& expr,
                                                                          LetDeclNameStack const& stack);

// The variables, also those in the subscripts and arguments of variables and
// full-path variables; not those inside relative-path variables and value
// references.
VELTRIX_CORE_API boost::unordered::unordered_set<Variable> used_variables(Expr const& expr, VisitPredicateFlags flags);

// The value references, also those in the subscripts of variables,
// full-path variables and value references.
VELTRIX_CORE_API boost::unordered::unordered_set<ValueRef> used_valuerefs(Expr const& expr, VisitPredicateFlags flags);

}  // namespace veltrix::compiler::core
