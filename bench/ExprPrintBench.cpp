#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>
#include <veltrix/compiler/core/parser/ast/ExprPrinter.hpp>

namespace veltrix::compiler::core::bench {
namespace {

Expr name(std::string const& text) { return Variable(qdf::NbId(text), qdf::Range()); }
Expr number(std::string const& text) { return NumberLiteral(qdf::detail::NumberStringCheck::make(text), qdf::Range()); }
Expr op(OpExprType type, Expr const& a, Expr const& b) { return OpExpr(type, a, b, qdf::Range()); }

// One term of every common shape: names, calls, powers, derivatives,
// units, matrices, an if-expression and a prefix operator.
Expr term(int i) {
  std::string const n = std::to_string(i);
  Expr const call = make_variable(qdf::NbIdPath(qdf::NbId("f")), {name("y" + n), number("3.5e-2")}, qdf::Range());
  Expr const power = op(OpExprType::POWER, OpExpr(OpExprType::DER, name("x" + n), qdf::Range()), number("2"));
  Expr const unit = UnitExpr(name("z"), UnitLiteral(quant2::core::ExprString("m/s"), qdf::Range()), qdf::Range());
  Expr const matrix =
      MatrixExpr({{number("1"), name("a")}, {OpExpr(OpExprType::UNARY_MINUS, name("b"), qdf::Range())}}, qdf::Range());
  Expr const choice =
      IfExpr(op(OpExprType::GT, name("t"), number(n)), {EqnItem(number("1"))}, {EqnItem(matrix)}, {}, qdf::Range());
  return op(OpExprType::SUB, op(OpExprType::MUL, name("c" + n), power),
            op(OpExprType::DIV, call, op(OpExprType::ADD, unit, choice)));
}

Expr const& large_tree() {
  static Expr const tree = [] {
    Expr sum = term(0);
    for (int i = 1; i < 2000; ++i) sum = op(OpExprType::ADD, sum, term(i));
    return op(OpExprType::EQ, name("x"), sum);
  }();
  return tree;
}

// Prints `tree` once per iteration; the rate is in bytes of source text,
// one per character (the printed text is ASCII).
void print_rate(benchmark::State& state, Expr const& tree) {
  std::size_t units = 0;
  for (auto _ : state) {
    std::u16string const text = to_string(tree);
    units = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * units));
}

void BM_ExprPrint(benchmark::State& state) { print_rate(state, large_tree()); }
BENCHMARK(BM_ExprPrint)->Unit(benchmark::kMillisecond);

// A chain of `terms` differences: left-nested, a - b - c - ..., or
// right-nested, a - (b - (c - ...)), which prints a pair of parentheses per
// term. The time per byte of text stays the same whatever the length and
// the shape.
Expr chain(bool rightNested, long terms) {
  std::vector<Expr> names;
  for (char c = 'a'; c <= 'z'; ++c) names.push_back(name(std::string(2, c)));
  Expr e = names[0];
  for (long i = 1; i < terms; ++i) {
    Expr const& term = names[static_cast<std::size_t>(i) % names.size()];
    e = rightNested ? op(OpExprType::SUB, term, e) : op(OpExprType::SUB, e, term);
  }
  return e;
}

void BM_ExprPrintChain(benchmark::State& state) {
  bool const rightNested = state.range(0) != 0;
  state.SetLabel(rightNested ? "right-nested" : "left-nested");
  print_rate(state, chain(rightNested, state.range(1)));
}
BENCHMARK(BM_ExprPrintChain)->ArgsProduct({{0, 1}, {1000, 8000, 64000}})->ArgNames({"right", "terms"});

}  // namespace
}  // namespace veltrix::compiler::core::bench
