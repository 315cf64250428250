/*
 * Times printing and equality comparison of a large synthetic model assembled straight from
 * syntax-tree constructors, without a parser. Small helpers build leaves, then equations, blocks
 * and sections, and large_model joins them. Its tail parameter sets a single literal near the end
 * of the tree, so two models with different tails have the same shape and differ only there.
 * Equality is timed both on freshly built models and on a pair already compared once.
 */
#include <benchmark/benchmark.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>
#include <veltrix/compiler/core/parser/ast/ConditionalSection.hpp>
#include <veltrix/compiler/core/parser/ast/Model.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ModelRelations.hpp>

#include "SourceRate.hpp"

namespace veltrix::compiler::core::bench {
namespace {

// prefix and the number, as a name.
std::string indexed(char const* prefix, int i) {
  std::string text = prefix;
  text += std::to_string(i);
  return text;
}

// Nodes made by these helpers carry default ranges, since no source text stands behind them.
Ident ident(std::string const& text) { return Ident(qdf::NbId(text), qdf::Range()); }
Expr name(std::string const& text) { return Variable(qdf::NbId(text), qdf::Range()); }
Expr number(std::string const& text) { return NumberLiteral(qdf::detail::NumberStringCheck::make(text), qdf::Range()); }
Expr op(OpExprType type, Expr const& a, Expr const& b) { return OpExpr(type, a, b, qdf::Range()); }
// member("c3", "p") denotes c3.p: the port is the variable's own identifier, and the component,
// without subscripts, is the one step of the path before it.
Variable member(std::string const& component, std::string const& port) {
  return Variable(ident(port), IdSubsPath{IdParenSubs(ident(component), boost::none)}, boost::none, qdf::Range());
}

// x_i == a * y_i + b_i, with `tail` as the last leaf.
EqnItem equation(int i, std::string const& tail = "1") {
  return Expr(op(OpExprType::EQ, name(indexed("x", i)),
                 op(OpExprType::ADD, op(OpExprType::MUL, name("a"), name(indexed("y", i))), number(tail))));
}

EquationBlock equations(int first, int count, std::string const& tail = "1") {
  std::vector<EqnItem> items;
  // For equations(19950, 50, "2") the last i is 19999, where i + 1 equals 20000, so that equation
  // ends in 2 and the other 49 end in 1.
  for (int i = first; i < first + count; ++i) items.push_back(equation(i, i + 1 == first + count ? tail : "1"));
  return EquationBlock(items, {}, qdf::Location());
}

DeclarationBlock parameters(int first, int count) {
  kerv::core::tmpl::Expressions<DeclarationItem> items;
  for (int i = first; i < first + count; ++i) {
    kerv::core::tmpl::Expressions<OptIdent> ids{OptIdent(ident(indexed("p", i)))};
    items.push_back(DeclarationItem(IdListValuePair(ids, number(std::to_string(i)), false)));
  }
  return DeclarationBlock(MemberType::PARAMETER, {}, items, qdf::Location());
}

ConnectionBlock connections(int count) {
  std::vector<Connection> list;
  for (int i = 0; i < count; ++i) {
    list.push_back(
        Connection(Expr(member(indexed("c", i), "p")), {ConnectionArg(member(indexed("c", i), "n"))}, qdf::Location()));
  }
  return ConnectionBlock(list, qdf::Location());
}

// 20,000 equation items, 2,000 declarations, 1,000 connections and 100
// conditional sections of 50 items each (within the 20,000); `tail` is
// the last leaf of the last section's last equation.
Model large_model(std::string const& tail = "1") {
  std::vector<EquationBlock> blocks;
  for (int b = 0; b < 15; ++b) blocks.push_back(equations(b * 1000, 1000));
  std::vector<ConditionalSection> sections;
  for (int s = 0; s < 100; ++s) {
    // Numbering goes on from the 15 plain blocks, which cover 0 to 14999: section 0 holds 15000 to
    // 15049 and section 99 holds 19950 to 19999, so no x index repeats.
    DeclarativeSections const body({}, {}, {}, {equations(15000 + s * 50, 50, s == 99 ? tail : "1")}, {}, {}, {}, {},
                                   {});
    sections.push_back(
        ConditionalSection(IfSection(op(OpExprType::GT, name("t"), number(std::to_string(s))), body), {}, boost::none));
  }
  return Model(ModelType::component, ident("Large"), boost::none, {parameters(0, 1000), parameters(1000, 1000)}, {},
               {connections(1000)}, blocks, {}, {}, {}, sections, {}, FileSource::open, ParseTree(), qdf::Location());
}

bool equal(Model const& a, Model const& b) { return detail::InternalRelations<Model>::equal(a, b); }

void BM_ModelPrint(benchmark::State& state) {
  Model const model = large_model();
  std::size_t bytes = 0;
  for (auto _ : state) {
    // The size taken below counts UTF-16 code units of the printed text, and the reported rate is
    // in those units.
    std::u16string const text = model.string(0, 2);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  report_source_rate(state, bytes);
}
BENCHMARK(BM_ModelPrint)->Unit(benchmark::kMillisecond);

// Two models built apart, equal or differing in one leaf deep inside: the
// first comparison, which computes every hash on the way, on fresh models.
// Building and releasing them stay outside the timing.
void BM_ModelEqualFirst(benchmark::State& state) {
  bool const differ = state.range(0) != 0;
  state.SetLabel(differ ? "one leaf differs" : "equal");
  // Declared outside the loop so that one round's models die in the next round's reset calls,
  // while the timer is paused. As locals of the loop body they would be destroyed with the timer
  // running.
  std::optional<Model> a, b;
  for (auto _ : state) {
    state.PauseTiming();
    a.reset();
    b.reset();
    a.emplace(large_model());
    b.emplace(large_model(differ ? "2" : "1"));
    state.ResumeTiming();
    benchmark::DoNotOptimize(equal(*a, *b));
  }
}
// The count is fixed because the library otherwise picks it from the timed part alone, and the
// untimed building of two models per round could then make the run very long.
BENCHMARK(BM_ModelEqualFirst)->Arg(0)->Arg(1)->ArgName("differ")->Unit(benchmark::kMillisecond)->Iterations(10);

// The same comparison again, the hashes cached.
void BM_ModelEqualRepeated(benchmark::State& state) {
  bool const differ = state.range(0) != 0;
  state.SetLabel(differ ? "one leaf differs" : "equal");
  Model const a = large_model();
  Model const b = large_model(differ ? "2" : "1");
  // This untimed comparison keeps the cost of a first comparison out of the loop below.
  equal(a, b);
  for (auto _ : state) benchmark::DoNotOptimize(equal(a, b));
}
BENCHMARK(BM_ModelEqualRepeated)->Arg(0)->Arg(1)->ArgName("differ")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace veltrix::compiler::core::bench
