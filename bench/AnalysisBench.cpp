#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>
#include <veltrix/compiler/core/analysis/ArrayMatrixConversion.hpp>
#include <veltrix/compiler/core/analysis/ExprTransformVisitor.hpp>
#include <veltrix/compiler/core/parser/ast/ExprPrinter.hpp>
#include <veltrix/compiler/core/parser/ast/ReferenceConversions.hpp>

// The transforms over a fixed set of equations of every common shape, made
// from a fixed seed. Figures are bytes of the equations' source text (one per
// ASCII character) per second.
namespace veltrix::compiler::core::bench {
namespace {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  unsigned long below(unsigned long n) {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<unsigned long>((state_ >> 33) % n);
  }

 private:
  std::uint64_t state_;
};

Expr number(double x) { return NumberLiteral(qdf::NumberString(x), qdf::Range()); }

Expr name(Random& random) {
  static char const* const names[] = {"x", "v", "flow", "p", "T_in", "k1"};
  std::vector<qdf::NbId> path;
  for (unsigned long i = 0, n = 1 + random.below(3); i < n; ++i) path.emplace_back(names[random.below(6)]);
  return nbidpath_to_variable(qdf::NbIdPath(path), qdf::Range());
}

vald2::core::Value value_of(Random& random) {
  kerv::core::Array<double> array(kerv::core::ArraySize{1 + random.below(3), 1 + random.below(3)});
  for (unsigned long k = 0; k < array.size().numElements(); ++k) array.x()[k] = 0.25 * random.below(100);
  return vald2::core::Value(vald2::core::ValueData(kerv::core::Constant(array)),
                            quant2::core::Expr(quant2::core::ContextGetter(), quant2::core::Factors()));
}

// An expression of at most `depth` levels.
Expr expr(Random& random, int depth) {
  if (depth == 0) return random.below(2) ? name(random) : number(0.5 * random.below(40));
  auto const sub = [&] { return expr(random, depth - 1); };
  switch (random.below(9)) {
    case 0:
    case 1:
      return OpExpr(static_cast<OpExprType>(static_cast<int>(OpExprType::MUL) + random.below(8)), sub(), sub(),
                    qdf::Range());
    case 2:
      return OpExpr(OpExprType::UNARY_MINUS, sub(), qdf::Range());
    case 3:
      return make_variable(qdf::NbIdPath(qdf::NbId("f")), {sub(), sub()}, qdf::Range());
    case 4:
      return MatrixExpr({{number(1), OpExpr(OpExprType::UNARY_MINUS, number(2), qdf::Range())}, {number(3), number(4)}},
                        qdf::Range());
    case 5:
      return ConcreteValueExpr(value_of(random), qdf::Range());
    case 6:
      return IfExpr(sub(), {EqnItem(sub())}, {EqnItem(sub())}, {}, qdf::Range());
    case 7:
      return UnitExpr(sub(), UnitLiteral(quant2::core::ExprString("m/s"), qdf::Range()), qdf::Range());
    default:
      return MatrixExpr({{sub(), sub()}}, qdf::Range());
  }
}

struct Equations {
  std::vector<Expr> exprs;
  std::size_t bytes = 0;
};

// About 1 MB of source text, as sums of terms.
Equations equations() {
  Equations made;
  Random random(25);
  while (made.bytes < 1000000) {
    Expr sum = expr(random, 4);
    for (int i = 0; i < 20; ++i) sum = OpExpr(OpExprType::ADD, sum, expr(random, 3), qdf::Range());
    made.bytes += to_string(sum).size();
    made.exprs.push_back(sum);
  }
  return made;
}

template <class Transform>
void run(benchmark::State& state, Transform transform) {
  Equations const all = equations();
  for (auto _ : state)
    for (Expr const& e : all.exprs) benchmark::DoNotOptimize(transform(e));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * all.bytes));
}

void BM_IdentityTransform(benchmark::State& state) {
  run(state, [](Expr const& e) {
    ExprTransformVisitor visitor;
    return expr_transform(e, visitor);
  });
}
BENCHMARK(BM_IdentityTransform)->Unit(benchmark::kMillisecond);

void BM_ConcreteValueToMatrix(benchmark::State& state) { run(state, concrete_value_to_matrix); }
BENCHMARK(BM_ConcreteValueToMatrix)->Unit(benchmark::kMillisecond);

void BM_MatrixToConcreteValue(benchmark::State& state) { run(state, matrix_to_concrete_value); }
BENCHMARK(BM_MatrixToConcreteValue)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltrix::compiler::core::bench
