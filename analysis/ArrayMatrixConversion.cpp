#include <boost/optional.hpp>
#include <kerv/core/Array.hpp>
#include <kerv/core/ArraySize.hpp>
#include <kerv/core/Names.hpp>
#include <optional>
#include <qdf/Float.hpp>
#include <qdf/NumberString.hpp>
#include <quant2/core/ExprText.hpp>
#include <quant2/manager/UnitExpression.hpp>
#include <variant>
#include <vector>
#include <veltrix/compiler/core/analysis/ArrayMatrixConversion.hpp>
#include <veltrix/compiler/core/analysis/ExprTransformVisitor.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ReservedName.hpp>

namespace veltrix::compiler::core {
namespace {

// The standard exception takes no text of its own.
class UnexpectedIndex : public std::bad_variant_access {
 public:
  char const* what() const noexcept override { return "Unexpected index"; }
};

// The plain name `id` with the tail `arguments`; no source range anywhere.
Expr make_variable_expr(qdf::NbId const& id, boost::optional<Arguments> const& arguments) {
  return Variable(Ident(id, qdf::Range()), IdSubsPath(), arguments, qdf::Range());
}

// callee(arguments...).
Expr call(qdf::NbId const& callee, std::vector<Expr> const& arguments) {
  std::vector<Subscript> positional;
  positional.reserve(arguments.size());
  for (Expr const& argument : arguments) positional.emplace_back(argument);
  return make_variable_expr(callee, Arguments(positional, {}, qdf::Range()));
}

Expr to_nonnegative_number_expr(double x) {
  if (qdf_is_inf(x)) return make_variable_expr(detail::reserved_name<"inf">(), boost::none);
  return NumberLiteral(qdf::NumberString(x), qdf::Range());
}

// -0 is not below 0: it becomes the literal -0, without a minus operator.
Expr to_number_expr(double x) {
  if (qdf_is_nan(x)) return make_variable_expr(detail::reserved_name<"nan">(), boost::none);
  if (x < 0) return OpExpr(OpExprType::UNARY_MINUS, to_nonnegative_number_expr(-x), qdf::Range());
  return to_nonnegative_number_expr(x);
}

// The elements of an array as syntax, for every element type alike. Each
// element becomes a double by the standard conversion: false 0 and true 1,
// an int32 exactly, a uint64 to the nearest double (so above 2^53 it may
// lose precision), a double unchanged. Arrays of other element types than
// double are then wrapped into a call of their type's user name, so that
// the text gives the same element type back.
template <class T>
Expr to_matrix_syntax(kerv::core::Array<T> const& array, qdf::Range const& range) {
  kerv::core::ArraySize const& size = array.size();
  T const* const elements = array.x();
  auto const matrix = [&]() -> Expr {
    if (size.size() <= 2) {
      std::vector<std::vector<Expr>> rows(size.m());
      for (unsigned long i = 0; i < size.m(); ++i) {
        rows[i].reserve(size.n());
        for (unsigned long j = 0; j < size.n(); ++j)
          rows[i].push_back(to_number_expr(static_cast<double>(elements[i + size.m() * j])));
      }
      return MatrixExpr(rows, range);
    }
    std::vector<Expr> row;
    row.reserve(size.numElements());
    for (unsigned long k = 0; k < size.numElements(); ++k)
      row.push_back(to_number_expr(static_cast<double>(elements[k])));
    std::vector<Expr> arguments{MatrixExpr({row}, range)};
    for (std::size_t d = 0; d < size.size(); ++d)
      arguments.push_back(NumberLiteral(qdf::NumberString(static_cast<double>(size(d))), qdf::Range()));
    return call(kerv::core::keyword::name(kerv::core::keyword::Reshape), arguments);
  };
  if constexpr (kerv::core::Array<T>::element_type == kerv::core::type::Double)
    return matrix();
  else
    return call(kerv::core::to_user_name(kerv::core::Array<T>::element_type), {matrix()});
}

quant2::core::Expr const& unit_one() {
  static quant2::core::Expr const one(quant_manager::UnitExpression(true));
  return one;
}

class ConcreteValueToMatrixVisitor : public ExprTransformVisitor {
 public:
  ConcreteValueToMatrixVisitor() : ExprTransformVisitor(KeepsChainOperations()) {}

  using ExprTransformVisitor::operator();

  Expr operator()(ConcreteValueExpr const& node) override {
    vald2::core::Value const& value = node.value();
    kerv::core::Constant const& array = value.data().data();
    if (array.valueless_by_exception()) throw UnexpectedIndex();
    Expr converted = std::visit([&node](auto const& held) { return to_matrix_syntax(held, node.range()); }, array);
    if (value.unit() == unit_one()) return converted;
    UnitLiteral const unit(quant2::core::ExprString(quant2::core::to_raw_expr(value.unit().info().factors())),
                           qdf::Range());
    return UnitExpr(converted, unit, node.range());
  }
};

// The value of a matrix element: a real number literal under any number of
// unary plus and minus signs; none for anything else. An imaginary literal
// has no value a real array can hold.
std::optional<double> element_value(Expr const* element) {
  double sign = 1.0;
  while (element->id() == Expr::index_of<OpExpr>) {
    OpExpr const& op = element->get<OpExpr>();
    if (op.opType() == OpExprType::UNARY_MINUS)
      sign = -sign;
    else if (op.opType() != OpExprType::UNARY_PLUS)
      return std::nullopt;
    element = &op.operandAt(0);
  }
  if (element->id() != Expr::index_of<NumberLiteral>) return std::nullopt;
  qdf::NumberString const& number = element->get<NumberLiteral>().value();
  if (char const last = number.view().back(); last == 'i' || last == 'j') return std::nullopt;
  return sign * number.number();
}

// The elements of a matrix of rows of one length, in column-major order;
// none when the matrix is no such array of numbers.
std::optional<kerv::core::Array<double>> matrix_array(MatrixExpr const& matrix) {
  unsigned long const m = matrix.numOfRows();
  if (m == 0) return std::nullopt;
  unsigned long const n = matrix.row(0).size();
  kerv::core::Array<double> array(kerv::core::ArraySize{m * n, 1}.reshape(m, n));
  for (unsigned long i = 0; i < m; ++i) {
    std::vector<Expr> const& row = matrix.row(i);
    if (row.size() != n) return std::nullopt;
    for (unsigned long j = 0; j < n; ++j) {
      std::optional<double> const x = element_value(&row[j]);
      if (!x) return std::nullopt;
      array.x()[i + m * j] = *x;
    }
  }
  return array;
}

class MatrixToConcreteValueVisitor : public ExprTransformVisitor {
 public:
  MatrixToConcreteValueVisitor() : ExprTransformVisitor(KeepsChainOperations()) {}

  using ExprTransformVisitor::operator();

  Expr operator()(MatrixExpr const& node) override {
    std::optional<kerv::core::Array<double>> array = matrix_array(node);
    if (!array) return ExprTransformVisitor::operator()(node);
    vald2::core::Value const value(vald2::core::ValueData(kerv::core::Constant(std::move(*array))),
                                   quant2::core::Expr(quant2::core::ContextGetter(), quant2::core::Factors()));
    return ConcreteValueExpr(value, node.range());
  }
};

}  // namespace

Expr concrete_value_to_matrix(Expr const& expr) {
  ConcreteValueToMatrixVisitor visitor;
  return expr_transform(expr, visitor);
}

Expr matrix_to_concrete_value(Expr const& expr) {
  MatrixToConcreteValueVisitor visitor;
  return expr_transform(expr, visitor);
}

}  // namespace veltrix::compiler::core
