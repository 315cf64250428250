/*
 * Times expression transforms and reference walks on equations taken from parsed corpus files.
 * Each benchmark calls corpus_equations before its timed loop, so parsing and building stay out of
 * the figures, then passes the expressions and a callable to `run`. One iteration applies the
 * callable to each expression once, and `units`, the source length of that same set, is what the
 * rate is based on.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>
#include <veltrix/compiler/core/analysis/ArrayMatrixConversion.hpp>
#include <veltrix/compiler/core/analysis/ExprTransformVisitor.hpp>
#include <veltrix/compiler/core/analysis/UsageCollectors.hpp>
#include <veltrix/compiler/core/analysis/VariableVisitor.hpp>
#include <veltrix/compiler/core/parser/ast/build/ASTBuilder.hpp>
#include <veltrix/compiler/core/parser/parse/Parser.hpp>
#include <veltrix/compiler/core/parser/parse/detail/ChildPositions.hpp>

#include "Corpus.hpp"
#include "SourceRate.hpp"

// The transforms, the variable walk and a collector over every equation of
// the benchmark corpus. Figures are
// bytes of the equations' source text (one per unit: the corpus is ASCII)
// per second.
namespace veltrix::compiler::core::bench {
namespace {

struct Equations {
  std::vector<Expr> exprs;
  std::size_t units = 0;
};

// Where each line of `text` starts.
std::vector<std::size_t> line_starts(std::u16string const& text) {
  std::vector<std::size_t> starts{0};
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == u'\n') starts.push_back(i + 1);
  return starts;
}

// The equations of every equations section of the corpus, built, and the
// length of their source text (from the first to the last token of each).
Equations corpus_equations() {
  Equations all;
  ASTBuilder const builder{vald2::core::ValueTokensToValue()};
  for (std::size_t f = 0; f < corpus_files().size(); ++f) {
    std::vector<std::size_t> const lines = line_starts(corpus_files()[f].text);
    auto const offset = [&lines](qdf::Location const& at) {
      return lines[at.lineColumn().line()] + at.lineColumn().column();
    };
    Parser parser(corpus_buffers()[f]);
    std::vector<ParseTree> pending{parser.parse()};
    // A work list in place of recursion. It takes the last child first, so sections come out in
    // reverse order, while the items inside one keep theirs.
    while (!pending.empty()) {
      ParseTree const tree = pending.back();
      pending.pop_back();
      if (tree.type() != ParseTreeData::NONTERMINAL) continue;
      if (tree.code() != children::EquationsBlock::code) {
        for (std::size_t i = 0; i < tree.count(); ++i) pending.push_back(tree.child(i));
        continue;
      }
      ParseTree const& items = tree.child(children::EquationsBlock::items);
      for (std::size_t i = 0; i < items.count(); ++i) {
        EqnItem const item = builder.buildEqnItem(items.child(i));
        // Assertions are dropped before their text is counted, so `units` covers just the
        // expressions that are timed.
        if (item.id() != EqnItem::index_of<Expr>) continue;
        all.exprs.push_back(item.get<Expr>());
        // Offsets into the whole text let an equation span lines: from 10 to 25 adds 15, line
        // breaks included.
        all.units += offset(items.child(i).right()->range().end()) - offset(items.child(i).location());
      }
    }
  }
  return all;
}

template <class Transform>
void run(benchmark::State& state, std::vector<Expr> const& exprs, std::size_t units, Transform transform) {
  // DoNotOptimize uses each result, so the compiler can't drop a transform whose value nobody
  // reads.
  for (auto _ : state)
    for (Expr const& e : exprs) benchmark::DoNotOptimize(transform(e));
  report_source_rate(state, units);
}

void BM_IdentityTransform(benchmark::State& state) {
  Equations const all = corpus_equations();
  run(state, all.exprs, all.units, [](Expr const& e) {
    // A new visitor per expression, so its construction is part of the time.
    ExprTransformVisitor visitor;
    return expr_transform(e, visitor);
  });
}
BENCHMARK(BM_IdentityTransform)->Unit(benchmark::kMillisecond);

void BM_MatrixToConcreteValue(benchmark::State& state) {
  Equations const all = corpus_equations();
  run(state, all.exprs, all.units, matrix_to_concrete_value);
}
BENCHMARK(BM_MatrixToConcreteValue)->Unit(benchmark::kMillisecond);

// The same equations with their matrices of numbers as stored values.
void BM_ConcreteValueToMatrix(benchmark::State& state) {
  Equations const all = corpus_equations();
  std::vector<Expr> valued;
  // Converted ahead of the timed loop, so only the way back is measured; the rate still refers to
  // the original source text.
  for (Expr const& e : all.exprs) valued.push_back(matrix_to_concrete_value(e));
  run(state, valued, all.units, concrete_value_to_matrix);
}
BENCHMARK(BM_ConcreteValueToMatrix)->Unit(benchmark::kMillisecond);

constexpr auto everything = static_cast<VisitPredicateFlags>(-1);

// Every reference kind reported and descended into, every variable counted.
void BM_VisitVariables(benchmark::State& state) {
  Equations const all = corpus_equations();
  std::size_t variables = 0;
  VariableVisitFcns fcns;
  // The callbacks are set up once, outside the timing. The count runs on across iterations and is
  // returned to `run`, so the walk has a result to keep.
  fcns.variableFcn = [&variables](Variable const& node, VariableRecursion const& recursion) {
    ++variables;
    recursion.recurse(node);
  };
  fcns.fullPathVariableFcn = [](FullPathVariable const& node, VariableRecursion const& recursion) {
    recursion.recurse(node);
  };
  fcns.relativePathVariableFcn = [](RelativePathVariable const& node, VariableRecursion const& recursion) {
    recursion.recurse(node);
  };
  fcns.valueRefFcn = [](ValueRef const& node, VariableRecursion const& recursion) { recursion.recurse(node); };
  run(state, all.exprs, all.units, [&](Expr const& e) {
    visit_variables(e, fcns, everything);
    return variables;
  });
}
BENCHMARK(BM_VisitVariables)->Unit(benchmark::kMillisecond);

void BM_UsedVariables(benchmark::State& state) {
  Equations const all = corpus_equations();
  // Unlike BM_VisitVariables, this also pays for building the callbacks and for filling and
  // freeing a set per expression, and it doesn't descend into value references or relative-path
  // variables.
  run(state, all.exprs, all.units, [](Expr const& e) { return used_variables(e, everything); });
}
BENCHMARK(BM_UsedVariables)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltrix::compiler::core::bench
