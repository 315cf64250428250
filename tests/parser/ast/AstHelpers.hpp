/*
 * Supplies small builders for locations, tokens and expressions, so that tests can state just the
 * parts they care about. Ranges default to an empty qdf::Range, and locations lie in one made-up
 * file, m.vlx. The larger builder combines the small ones into a list with one expression of each
 * kind, whose positions and ranges follow the union's index. A hook and an exception check serve
 * tests of failure paths.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <kerv/core/Array.hpp>
#include <qdf/Location.hpp>
#include <qdf/NbId.hpp>
#include <qdf/NbIdPath.hpp>
#include <qdf/NumberString.hpp>
#include <qdf/Range.hpp>
#include <quant2/core/Expr.hpp>
#include <quant2/core/Factors.hpp>
#include <stdexcept>
#include <string>
#include <vald2/core/Value.hpp>
#include <vector>
#include <veltrix/compiler/core/parser/ast/EqnItem.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>
#include <veltrix/compiler/core/parser/parse/Token.hpp>

namespace veltrix::compiler::core::detail {

// Reaches the index of a union, which no public operation can make
// impossible.
struct TaggedUnionTestHook {
  // Writes the index alone and leaves the stored alternative as it was. Until the old index is put
  // back, index and content disagree, and code that dispatches on the index would treat the
  // storage as another type.
  template <class... Alternatives>
  static void setIndex(TaggedUnion<Alternatives...>& u, std::uint64_t index) {
    u.index_ = index;
  }
};

}  // namespace veltrix::compiler::core::detail

namespace ast_test {

using namespace veltrix::compiler::core;

// Both numbers count from 0; diagnostics print the line one higher.
inline qdf::Location at(unsigned long line, unsigned long column) {
  return qdf::Location(qdf::FileName(u"m.vlx"), qdf::LineColumn(line, column));
}

// The end is the start column plus length on the same line: span(3, 6, 1) runs from column 6 to
// column 7.
inline qdf::Range span(unsigned long line, unsigned long column, unsigned long length) {
  return qdf::Range(at(line, column), at(line, column + length));
}

// The text is handed over as pointer and length. A temporary made from a literal lives until the
// end of the caller's full expression.
inline Token token(TokenId::Value code, std::u16string const& text, unsigned long line = 0, unsigned long column = 0) {
  return Token(code, at(line, column), text.data(), text.size());
}

// The text goes through NumberStringCheck::make before it becomes a literal, and the result is
// already wrapped as an Expr. Use get<NumberLiteral>() to reach the literal again.
inline Expr number(char const* text, qdf::Range const& range = qdf::Range()) {
  return NumberLiteral(qdf::detail::NumberStringCheck::make(std::string_view(text)), range);
}

inline Variable variable(char const* name, qdf::Range const& range = qdf::Range()) {
  return Variable(qdf::NbId(name), range);
}

inline UnitLiteral unit(char const* text) { return UnitLiteral(quant2::core::ExprString(text), qdf::Range()); }

// The smallest value a concrete value expression can be tested with here: an empty array of
// doubles and an expression without factors.
inline vald2::core::Value value() {
  return vald2::core::Value(vald2::core::ValueData(kerv::core::Constant(kerv::core::Array<double>())),
                            quant2::core::Expr{quant2::core::ContextGetter(), quant2::core::Factors()});
}

// The identifier and the reference around it get the same range.
inline ValueRef valueRef(char const* name, qdf::Range const& range = qdf::Range()) {
  return ValueRef(Ident(qdf::NbId(name), range), {}, boost::none, boost::none, range);
}

// One expression of every kind, in index order; each kind's range is
// span(index, 0, 1) where the kind has a range of its own.
inline std::vector<Expr> one_of_each_kind() {
  auto const r = [](unsigned long index) { return span(index, 0, 1); };
  qdf::NbIdPath const callee(qdf::NbId("f"));
  // Built ahead because the mode chart kind wraps an IfExpr. It takes range 17, the index of its
  // wrapper, while the plain IfExpr in the list has index 11.
  IfExpr const ifExpr(number("1"), {}, {}, {}, r(17));
  // Order is the contract: position, index and r(n) must agree from 0 to 23, so a kind inserted in
  // the middle shifts the numbers of all that follow. TransitionExpr takes no range, so its first
  // operand carries r(16).
  return {
      Time(token(TokenId::TIME, u"time", 0)),
      EndIndex(token(TokenId::END, u"end", 1)),
      number("2", r(2)),
      CharacterVectorLiteral(u"three", r(3)),
      variable("four", r(4)),
      FullPathVariable({kerv::core::tmpl::Expressions1<UniquePathElement>{UniquePathElement()}}, boost::none,
                       boost::none, r(5)),
      RelativePathVariable(qdf::Positive<unsigned long>(1), qdf::NbId("six"), boost::none, r(6)),
      UnitExpr(number("7"), unit("m"), r(7)),
      ValueExpr(number("8"), unit("s"), r(8)),
      MatrixExpr({{number("9")}}, r(9)),
      FieldValueArrayExpr({IdentValuePair(Ident(qdf::NbId("a"), qdf::Range()), number("10"), qdf::Location())}, r(10)),
      IfExpr(number("11"), {}, {}, {}, r(11)),
      OpExpr(OpExprType::UNARY_MINUS, number("12"), r(12)),
      LetExpr({}, {}, r(13)),
      ConcreteValueExpr(value(), r(14)),
      MRVIndex(variable("g"), 0, 2, r(15)),
      TransitionExpr(number("16", r(16)), number("0")),
      ModechartEqnExpr(ifExpr),
      NativeFunctionCall(callee, r(18)),
      NumbraFunctionCall(callee, false, true, false, r(19)),
      VeltrixFunctionCall(callee, r(20)),
      VeltrixLocalFunctionCall(callee, qdf::NbId("h"), r(21)),
      valueRef("twentytwo", r(22)),
      ObjectRef(kerv::core::tmpl::Expressions1<IdValueIndices>{IdValueIndices(Ident(qdf::NbId("o"), qdf::Range()),
                                                                              boost::none)},
                boost::none, r(23)),
  };
}

// Expects `operation` to raise std::logic_error with exactly `text`.
template <class Operation>
void expect_logic_error(Operation&& operation, char const* text) {
  // Exceptions derived from std::logic_error are caught too; other types pass through to the test
  // runner. A missing exception is recorded without stopping the calling test.
  try {
    operation();
    ADD_FAILURE() << "no exception";
  } catch (std::logic_error const& error) {
    EXPECT_STREQ(error.what(), text);
  }
}

// The dotted path of the given identifiers.
inline qdf::NbIdPath path_of(std::initializer_list<char const*> names) {
  std::vector<qdf::NbId> ids;
  for (char const* name : names) ids.emplace_back(name);
  return qdf::NbIdPath(ids);
}

}  // namespace ast_test
