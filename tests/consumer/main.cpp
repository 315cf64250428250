// Uses the installed package the way a caller does: public headers only,
// linked against Veltrix::core.
#include <cstdio>
#include <qdf/LocationException.hpp>
#include <string>
#include <veltrix/compiler/core/analysis/ArrayMatrixConversion.hpp>
#include <veltrix/compiler/core/analysis/CompilerEvalAndPathOrder.hpp>
#include <veltrix/compiler/core/analysis/ExprTransformVisitor.hpp>
#include <veltrix/compiler/core/parser/parse/Kind.hpp>
#include <veltrix/compiler/core/parser/parse/TokenId.hpp>

namespace {

using namespace veltrix::compiler::core;

// A caller's transform: every name becomes 0.
class Zeroes : public ExprTransformVisitor {
 public:
  using ExprTransformVisitor::operator();
  Expr operator()(Variable const&) override { return NumberLiteral(qdf::NumberString(0.0), qdf::Range()); }
};

bool analyses_answer() {
  Expr const x = Variable(qdf::NbId("x"), qdf::Range());
  Zeroes zeroes;
  Expr const zero = expr_transform(to_compiler_eval(x), zeroes);
  Expr const matrix = MatrixExpr({{NumberLiteral(qdf::NumberString(1.0), qdf::Range())}}, qdf::Range());
  LetDeclNameStack const stack({}, {});
  return zero.id() == Expr::index_of<NumberLiteral> && compiler_eval(to_compiler_eval(x)).has_value() &&
         concrete_value_to_matrix(matrix_to_concrete_value(matrix)).id() == Expr::index_of<MatrixExpr> &&
         !stack.lookup(qdf::NbId("x")) && shallowest_first_minimize_base_cmp({}, {}) == 0;
}

}  // namespace

int main() {
  bool const ok = TokenId::convert(FUNCTION) == TokenId::FUNCTION_TOKEN && std::u16string(kind_image(IF)) == u"if" &&
                  reserved_word(u"equations", 9) == EQUATIONS &&
                  qdf::LocationException::loc2str(qdf::Location(), true) == u"1:1" && analyses_answer();
  std::puts(ok ? "consumer: ok" : "consumer: wrong answers");
  return ok ? 0 : 1;
}
