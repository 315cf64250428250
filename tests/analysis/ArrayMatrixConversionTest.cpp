/*
 * Tests the conversion of concrete array values to matrix syntax and the conversion back. Helpers
 * build values from elements in storage order and wrap them in expressions with a range. The first
 * tests take one direction at a time, checking printed text, node kinds, ranges and shared
 * records. The last test sends pseudo-random finite doubles through both directions and compares
 * the array data.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <quant2/core/ExprText.hpp>
#include <stdexcept>
#include <variant>
#include <veltrix/compiler/core/analysis/ArrayMatrixConversion.hpp>

#include "analysis/AnalysisHelpers.hpp"

namespace analysis_test {
namespace {

using detail::NodeAccess;

constexpr double inf = std::numeric_limits<double>::infinity();
double const nan = std::numeric_limits<double>::quiet_NaN();

// A value of `extents` whose elements, in storage order, are `elements`.
template <class E>
vald2::core::Value value_of(std::initializer_list<unsigned long> extents, std::vector<E> const& elements,
                            char const* unit = "1") {
  // The element count must equal the product of the extents, because the copy below fills an array
  // of that size: extents {2, 3} need six elements.
  kerv::core::Array<E> array{kerv::core::ArraySize(extents)};
  EXPECT_EQ(array.size().numElements(), elements.size());
  std::copy(elements.begin(), elements.end(), array.x());
  return vald2::core::Value(vald2::core::ValueData(kerv::core::Constant(std::move(array))),
                            quant2::core::Expr(quant2::core::ContextGetter(), quant2::core::parse_factors(unit)));
}

// The default range is not the empty one, so a range passed on by a conversion can be told from
// qdf::Range().
Expr concrete(vald2::core::Value const& value, qdf::Range const& range = span(3, 4, 10)) {
  return ConcreteValueExpr(value, range);
}

// Elements are stored column by column, while the text goes by rows: in the 2x3 case 1, 4 is the
// first column, so the first printed row is 1, 2, 3. With more than two dimensions the elements
// stay in storage order, as one row inside reshape. Where several wrappers apply, reshape is
// innermost, then the type conversion, then the unit.
TEST(ConcreteValueToMatrix, EachValueBecomesTheSyntaxThatReadsAsIt) {
  struct Case {
    char const* what;
    vald2::core::Value value;
    char const* text;
  };
  // Matrix elements are written as doubles, so large integers round: 9007199254740993 lies halfway
  // between two doubles and becomes 9007199254740992, and 18446744073709551615 becomes 2^64. The
  // smallest int32 is written as a difference because 2147483648 does not fit an int.
  Case const cases[] = {
      {"1x1 with unit 1", value_of<double>({1, 1}, {5}), "[5]"},
      {"negative element", value_of<double>({1, 2}, {-1.5, 2}), "[-1.5, 2]"},
      {"2x3 by rows", value_of<double>({2, 3}, {1, 4, 2, 5, 3, 6}), "[1, 2, 3; 4, 5, 6]"},
      {"infinities", value_of<double>({1, 2}, {-inf, inf}), "[-inf, inf]"},
      {"not a number", value_of<double>({1, 1}, {nan}), "[nan]"},
      {"negative zero", value_of<double>({1, 1}, {-0.0}), "[-0]"},
      {"0x3", value_of<double>({0, 3}, {}), "[]"},
      {"2x0", value_of<double>({2, 0}, {}), "[; ]"},
      {"2x2x2", value_of<double>({2, 2, 2}, {1, 2, 3, 4, 5, 6, 7, 8}), "reshape([1, 2, 3, 4, 5, 6, 7, 8], 2, 2, 2)"},
      {"1x2x1x3", value_of<double>({1, 2, 1, 3}, {1, 2, 3, 4, 5, 6}), "reshape([1, 2, 3, 4, 5, 6], 1, 2, 1, 3)"},
      {"bool 2x2", value_of<bool>({2, 2}, {true, false, false, true}), "boolean([1, 0; 0, 1])"},
      {"bool 2x2x2", value_of<bool>({2, 2, 2}, {true, false, false, true, true, true, false, false}),
       "boolean(reshape([1, 0, 0, 1, 1, 1, 0, 0], 2, 2, 2))"},
      {"int32", value_of<int>({2, 1}, {-2147483647 - 1, 7}), "int32([-2147483648; 7])"},
      {"uint64 above 2^53", value_of<unsigned long>({1, 2}, {9007199254740993ul, 18446744073709551615ul}),
       "uint64([9007199254740992, 18446744073709551616])"},
      {"unit other than 1", value_of<double>({1, 2}, {1, 2}, "m/s^2"), "{[1, 2], 'm/s^2'}"},
      {"bool with a unit", value_of<bool>({1, 1}, {true}, "kg"), "{boolean([1]), 'kg'}"},
  };
  for (Case const& c : cases) {
    Expr const result = concrete_value_to_matrix(concrete(c.value));
    EXPECT_EQ(text_of(result), c.text) << c.what;
    // Guards the table itself: an expected text that does not build as an equation fails here. The
    // tree it builds is not compared.
    EXPECT_NO_THROW(expr(c.text)) << c.what;
  }
}

TEST(ConcreteValueToMatrix, TheShapesOfTheResultAreThoseThePrintedTextHides) {
  qdf::Range const r = span(3, 4, 10);
  // A scalar is a one-element matrix with the value's range, never a bare
  // number; its number has no range.
  Expr const scalar = concrete_value_to_matrix(concrete(value_of<double>({1, 1}, {5}), r));
  // ASSERT rather than EXPECT, since the lines below take the node as a MatrixExpr.
  ASSERT_EQ(scalar.id(), Expr::index_of<MatrixExpr>);
  EXPECT_EQ(scalar.get<MatrixExpr>().range(), r);
  EXPECT_EQ(expr_range(scalar.get<MatrixExpr>().element(0, 0)), qdf::Range());
  // -0 is a literal of its own, inf and nan are plain names.
  Expr const signs = concrete_value_to_matrix(concrete(value_of<double>({1, 3}, {-0.0, -inf, nan})));
  std::vector<Expr> const& row = signs.get<MatrixExpr>().row(0);
  // The kind has to be checked, as a minus sign over the literal 0 could print the same way.
  EXPECT_EQ(row[0].id(), Expr::index_of<NumberLiteral>);
  EXPECT_EQ(row[1], op(OpExprType::UNARY_MINUS, build_test::var("inf")));
  EXPECT_EQ(row[2], Expr(build_test::var("nan")));
  // m by 0 is m empty rows, 0 by n no row.
  EXPECT_EQ(concrete_value_to_matrix(concrete(value_of<double>({3, 0}, {}))),
            Expr(MatrixExpr({{}, {}, {}}, qdf::Range())));
  EXPECT_EQ(concrete_value_to_matrix(concrete(value_of<double>({0, 4}, {}))), Expr(MatrixExpr({}, qdf::Range())));
  // A unit expression takes the node's range; its unit literal has none.
  Expr const withUnit = concrete_value_to_matrix(concrete(value_of<double>({1, 1}, {1}, "m"), r));
  ASSERT_EQ(withUnit.id(), Expr::index_of<UnitExpr>);
  EXPECT_EQ(withUnit.get<UnitExpr>().range(), r);
  EXPECT_EQ(withUnit.get<UnitExpr>().unit().range(), qdf::Range());
  EXPECT_EQ(withUnit.get<UnitExpr>().expr().get<MatrixExpr>().range(), r);
}

TEST(ConcreteValueToMatrix, ValuesInExpressionChildrenAreConvertedButReferenceIndicesAreNot) {
  // Text that builds to a concrete value, placed below as a function argument, a named argument,
  // an operand, a condition and a branch result.
  std::string const two = "concrete_value__('double','1',2,1,1,2)";
  EXPECT_EQ(text_of(concrete_value_to_matrix(expr("f(" + two + ").g(" + two + ", n = " + two + ") + " + two))),
            "f([2]).g([2], n = [2]) + [2]");
  EXPECT_EQ(text_of(concrete_value_to_matrix(expr("if " + two + ", " + two + " else x end"))),
            "if [2], [2]; else x; end");

  // The value sits in an index of a reference path, which the conversion must leave alone.
  Expr const valueRef = expr("internal_value_ref__(a(" + two + ").b)");
  Expr const fromValueRef = concrete_value_to_matrix(valueRef);
  EXPECT_TRUE(fromValueRef == valueRef);
  // Equality would also hold for a rebuilt copy; this asks that the index is still the very same
  // record.
  EXPECT_TRUE(NodeAccess::sameRecord(fromValueRef.get<ValueRef>().leadingPath()[0].indices()->front(),
                                     valueRef.get<ValueRef>().leadingPath()[0].indices()->front()));
  Expr const objectRef = expr("internal_object_ref__(a(" + two + ").b)");
  EXPECT_TRUE(NodeAccess::sameRecord(concrete_value_to_matrix(objectRef).get<ObjectRef>(), objectRef.get<ObjectRef>()));
}

TEST(ConcreteValueToMatrix, AValueHoldingNoArrayIsRefused) {
  kerv::core::Constant empty = kerv::core::Array<bool>();
  // The array library refuses the type of the array it is asked to make,
  // which leaves the variant without a value.
  EXPECT_ANY_THROW(empty.emplace<kerv::core::Array<double>>(
      kerv::core::ArrayType(kerv::core::type::Bool, kerv::core::ArraySize{1, 1})));
  ASSERT_TRUE(empty.valueless_by_exception());
  vald2::core::Value const value{vald2::core::ValueData(empty),
                                 quant2::core::Expr(quant2::core::ContextGetter(), quant2::core::Factors())};
  // A try block instead of EXPECT_THROW, so that the message can be compared too. Without the
  // ADD_FAILURE a call that returns normally would pass unnoticed.
  try {
    concrete_value_to_matrix(concrete(value));
    ADD_FAILURE() << "no exception";
  } catch (std::bad_variant_access const& e) {
    EXPECT_STREQ(e.what(), "Unexpected index");
  }
}

// The double array a concrete value holds, with its unit.
kerv::core::Array<double> const& array_of(Expr const& expr) {
  vald2::core::Value const& value = expr.get<ConcreteValueExpr>().value();
  EXPECT_TRUE(value.unit().info().factors().empty());
  // The reference is into the value the expression holds, so callers keep that expression alive
  // while they use it. An array of another element type makes std::get throw, which fails the
  // test.
  return std::get<kerv::core::Array<double>>(value.data().data());
}

std::vector<double> elements_of(kerv::core::Array<double> const& array) {
  return std::vector<double>(array.x(), array.x() + array.size().numElements());
}

TEST(MatrixToConcreteValue, NumbersUnderSignsBecomeADoubleArrayInColumnMajorOrder) {
  // Signs are folded into the numbers, so --4.5 is 4.5. The rows 1, -2 and 3, 4.5 are then stored
  // by columns as 1, 3, -2, 4.5.
  Expr const matrix = expr("[1, -2; +3, --4.5]");
  Expr const result = matrix_to_concrete_value(matrix);
  ASSERT_EQ(result.id(), Expr::index_of<ConcreteValueExpr>);
  EXPECT_EQ(result.get<ConcreteValueExpr>().range(), matrix.get<MatrixExpr>().range());
  kerv::core::Array<double> const& array = array_of(result);
  EXPECT_EQ(array.size(), (kerv::core::ArraySize{2, 2}));
  EXPECT_EQ(elements_of(array), (std::vector<double>{1, 3, -2, 4.5}));

  // Rows that are all empty (which only code makes: the text drops them)
  // give an m by 0 array.
  Expr const empties = matrix_to_concrete_value(MatrixExpr({{}, {}, {}}, span(6, 1, 8)));
  EXPECT_EQ(array_of(empties).size(), (kerv::core::ArraySize{3, 0}));
}

TEST(MatrixToConcreteValue, AnythingButNumbersLeavesAMatrixWhoseNumberMatricesConvert) {
  // Each form stands beside 1 in the first row and keeps the outer matrix from converting, while
  // the inner [1, 2] of the second row still becomes a value. The names inf and nan are among
  // them, although the other direction writes them: a value with such elements does not come back
  // as a value.
  for (char const* form : {"x", "inf", "nan", "f(1)", "1 + 2", "1:2:3", "1:3", "-1'", "2i", "3.5j", "'c'", "[1, 2]"}) {
    Expr const matrix = expr(std::string("[1, ") + form + "; [1, 2], 3]");
    Expr const result = matrix_to_concrete_value(matrix);
    ASSERT_EQ(result.id(), Expr::index_of<MatrixExpr>) << form;
    MatrixExpr const& rebuilt = result.get<MatrixExpr>();
    EXPECT_EQ(rebuilt.range(), matrix.get<MatrixExpr>().range()) << form;
    EXPECT_EQ(rebuilt.element(0, 0), num("1")) << form;
    EXPECT_EQ(rebuilt.element(1, 1), num("3")) << form;
    EXPECT_EQ(elements_of(array_of(rebuilt.element(1, 0))), (std::vector<double>{1, 2})) << form;
    // The form [1, 2] is a number matrix itself and is converted in place, so it is left out of
    // the check for unchanged elements.
    if (std::string(form) != "[1, 2]") {
      EXPECT_EQ(rebuilt.element(0, 1), matrix.get<MatrixExpr>().element(0, 1)) << form;
    }
  }
  // A matrix without rows stays as it is, unlike one with empty rows, and so does one whose rows
  // differ in length.
  for (char const* stays : {"[]", "[1, 1; 1]", "[1; 1, 1]"}) {
    Expr const matrix = expr(stays);
    EXPECT_EQ(matrix_to_concrete_value(matrix), matrix) << stays;
  }
}

// A small generator whose sequence depends on the seed alone, so a failing round can be repeated.
// The state advances by a multiplication and an addition that wrap modulo 2^64, as unsigned
// arithmetic does.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    // The low bits of such a state repeat after short periods, the lowest one simply alternating.
    // Mixing in higher bits matters because below() takes a remainder, which for n = 4 is just the
    // two lowest bits.
    return state_ ^ (state_ >> 29);
  }
  // A number from 0 to n - 1; n must not be 0.
  unsigned long below(unsigned long n) { return static_cast<unsigned long>(next() % n); }

 private:
  std::uint64_t state_;
};

// A finite double of any magnitude, sign and form, zeros and subnormals
// included.
double random_finite(Random& random) {
  switch (random.below(4)) {
    case 0:
      // Whole numbers from -1000 to 1000. The cast to long comes before the subtraction, which
      // would wrap in unsigned arithmetic.
      return static_cast<double>(static_cast<long>(random.below(2001)) - 1000);
    case 1:
      return random.below(2) ? -0.0 : 0.0;
    default:
      // Half of the draws land here and read 64 random bits as a double. Bit patterns of
      // infinities and nan, about one in 2048, are drawn again.
      for (;;) {
        double const x = std::bit_cast<double>(random.next());
        if (std::isfinite(x)) return x;
      }
  }
}

TEST(ArrayMatrixRoundTrip, FiniteTwoDimensionalDoublesComeBackWithTheirShapeAndValues) {
  Random random(25);
  for (int round = 0; round < 300; ++round) {
    // From 1 to 4 rows and 0 to 4 columns. Zero rows are left out because such a value becomes [],
    // which stays a matrix on the way back.
    unsigned long const m = 1 + random.below(4);
    unsigned long const n = random.below(5);
    std::vector<double> elements(m * n);
    // Finite elements only, since inf and nan would be written as names and keep the matrix from
    // converting back.
    for (double& x : elements) x = random_finite(random);
    vald2::core::Value const value = value_of<double>({m, n}, elements);
    Expr const matrix = concrete_value_to_matrix(concrete(value));
    std::string const text = text_of(matrix);
    // Straight back, and through the printed text: equal data, the same
    // shape and the same doubles, -0 apart from 0 (the text of [] has no
    // row, so an m by 0 value only comes straight back).
    for (Expr const& written : n == 0 ? std::vector<Expr>{matrix} : std::vector<Expr>{matrix, expr(text)}) {
      Expr const back = matrix_to_concrete_value(written);
      ASSERT_EQ(back.id(), Expr::index_of<ConcreteValueExpr>) << text;
      EXPECT_TRUE(back.get<ConcreteValueExpr>().value().data() == value.data()) << text;
    }
  }
}

}  // namespace
}  // namespace analysis_test
