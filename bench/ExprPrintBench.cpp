#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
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

// Bytes of UTF-16 text (2 per unit) per second from tree to source text.
void BM_ExprPrint(benchmark::State& state) {
  Expr const& tree = large_tree();
  std::size_t units = 0;
  for (auto _ : state) {
    std::u16string const text = to_string(tree);
    units = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * units * sizeof(char16_t)));
}
BENCHMARK(BM_ExprPrint)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltrix::compiler::core::bench
