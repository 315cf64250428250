/*
 * Checks the operator tables, the mapping from node codes to operator types and the operand checks
 * of OpExpr against one hand-written table. The first test proves that the table is in the order
 * of the enum values, which lets the others use a position as an operator's value. The last test
 * asks for the mapping from several threads at once and compares their answers.
 */
#include <gtest/gtest.h>

#include <latch>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "AstHelpers.hpp"

namespace {

using namespace ast_test;
using T = OpExprType;
using N = NonTerminal;

// One expected row. A lower precedence number binds tighter: ^ has 1, * has 3, + has 4 and || has
// 10.
struct Operator {
  OpExprType type;
  char16_t const* text;
  int arity;
  unsigned long precedence;
  NonTerminal::Value code;
};

// Every operator, in the order of its value.
Operator const operators[] = {
    {T::DER, u"der", 1, 0, N::Der},
    {T::POWER, u"^", 2, 1, N::Power},
    {T::DOT_POWER, u".^", 2, 1, N::DotPower},
    {T::TRANSPOSE, u"'", 1, 1, N::Transpose},
    {T::DOT_TRANSPOSE, u".'", 1, 1, N::DotTranspose},
    {T::NOT, u"~", 1, 2, N::Not},
    {T::UNARY_PLUS, u"+", 1, 2, N::UnaryPlus},
    {T::UNARY_MINUS, u"-", 1, 2, N::UnaryMinus},
    {T::MUL, u"*", 2, 3, N::Mul},
    {T::DOT_MUL, u".*", 2, 3, N::DotMul},
    {T::DIV, u"/", 2, 3, N::Div},
    {T::DOT_DIV, u"./", 2, 3, N::DotDiv},
    {T::RDIV, u"\\", 2, 3, N::RDiv},
    {T::DOT_RDIV, u".\\", 2, 3, N::DotRDiv},
    {T::ADD, u"+", 2, 4, N::Add},
    {T::SUB, u"-", 2, 4, N::Sub},
    {T::COLON, u":", 2, 5, N::Colon},
    {T::COLON3, u":", 3, 5, N::Colon3},
    {T::LT, u"<", 2, 6, N::Lt},
    {T::LE, u"<=", 2, 6, N::Le},
    {T::GT, u">", 2, 6, N::Gt},
    {T::GE, u">=", 2, 6, N::Ge},
    {T::EQ, u"==", 2, 6, N::Eq},
    {T::NE, u"~=", 2, 6, N::Ne},
    {T::AND, u"&", 2, 7, N::And},
    {T::OR, u"|", 2, 8, N::Or},
    {T::ANDAND, u"&&", 2, 9, N::AndAnd},
    {T::OROR, u"||", 2, 10, N::OrOr},
};

// An operator node of the type with as many operands as it takes.
OpExpr node_of(OpExprType type, int arity) {
  // One operand serves every position, since the callers look only at the type, the arity and the
  // precedence.
  Expr const a = number("1");
  switch (arity) {
    case 1:
      return OpExpr(type, a, qdf::Range());
    case 2:
      return OpExpr(type, a, a, qdf::Range());
    // In the table above only COLON3 gets here, with arity 3.
    default:
      return OpExpr(type, a, a, a, qdf::Range());
  }
}

TEST(OpExprType, TheTablesGiveEachOperatorItsTextArityAndPrecedence) {
  // Both assertions stop the test: a wrong count would let the loop run past a table, and a row
  // out of place would compare one operator with the data of another.
  ASSERT_EQ(std::size(operators), op_expr_type_count);
  for (std::size_t i = 0; i < op_expr_type_count; ++i) {
    Operator const& op = operators[i];
    ASSERT_EQ(static_cast<std::size_t>(op.type), i);
    EXPECT_EQ(std::u16string(op_expr_type_strings[i]), op.text) << i;
    EXPECT_EQ(op_expr_type_arity[i], op.arity) << i;
    EXPECT_EQ(op_expr_type_precedence[i], op.precedence) << i;
    EXPECT_EQ(OpExpr::typeString(op.type), op.text) << i;
    OpExpr const node = node_of(op.type, op.arity);
    EXPECT_EQ(node.arity(), op.arity) << i;
    EXPECT_EQ(node.precedence(), op.precedence) << i;
    // The free function has to agree with the node's own precedence, so both are held to the same
    // row.
    EXPECT_EQ(expr_precedence(node), op.precedence) << i;
  }
  // NONE lies far outside the table positions 0 to 27, so it must not be used as an index into
  // them.
  EXPECT_EQ(static_cast<std::uint32_t>(OpExprType::NONE), 0xFFFFFFFFu);
}

TEST(OpExprType, TheNodeCodeTableListsTheOperatorsThenTheEmptyPair) {
  // 28 operators at positions 0 to 27 and the closing pair at 28 make 29.
  ASSERT_EQ(operator_type_pair_count, 29u);
  for (std::size_t i = 0; i < op_expr_type_count; ++i) {
    EXPECT_EQ(operator_type_pairs.codes[i], operators[i].code) << i;
    EXPECT_EQ(operator_type_pairs.types[i], operators[i].type) << i;
  }
  EXPECT_EQ(static_cast<std::int32_t>(operator_type_pairs.codes[28]), ~0);
  EXPECT_EQ(operator_type_pairs.types[28], OpExprType::NONE);
}

TEST(OpExpr, OperatorTypeMapsEveryOperatorNodeAndNothingElse) {
  std::map<NonTerminal::Value, OpExprType> expected;
  for (auto const& op : operators) expected[op.code] = op.type;
  // Walks the codes from 0 up, not just those of operators, so a code wrongly mapped to an
  // operator shows up as well as a missing one.
  for (int code = 0; code <= N::VLXFunctionEqnExpr; ++code) {
    auto const value = static_cast<NonTerminal::Value>(code);
    auto const found = expected.find(value);
    EXPECT_EQ(OpExpr::operatorType(value), found == expected.end() ? OpExprType::NONE : found->second)
        << NonTerminal::name(value);
  }
  // Two rows with the same code would overwrite each other in the map and leave fewer than 28
  // entries.
  EXPECT_EQ(expected.size(), 28u);
  EXPECT_EQ(OpExpr::operatorType(static_cast<NonTerminal::Value>(~0)), OpExprType::NONE);
  EXPECT_EQ(OpExpr::operatorType(static_cast<NonTerminal::Value>(156)), OpExprType::NONE);
  // Asked again, the same answers.
  EXPECT_EQ(OpExpr::operatorType(N::Der), OpExprType::DER);
  EXPECT_EQ(OpExpr::operatorType(N::ParenExpr), OpExprType::NONE);
}

TEST(OpExpr, HoldsTheOperandsItIsGivenInOrder) {
  OpExpr const range(OpExprType::COLON3, number("1"), number("2"), number("3"), span(4, 2, 5));
  ASSERT_EQ(range.numOfOperands(), 3u);
  // Operand i was built from the text of i + 1, so operand 0 must read "1" and operand 2 must read
  // "3"; swapped operands would fail.
  for (unsigned long i = 0; i < 3; ++i)
    EXPECT_EQ(range.operandAt(i).get<NumberLiteral>().value().view(), std::to_string(i + 1));
  EXPECT_EQ(range.opType(), OpExprType::COLON3);
  EXPECT_EQ(range.range(), span(4, 2, 5));
  EXPECT_EQ(range.location(), at(4, 2));
  // A type without an operator has no arity: the node keeps what it got.
  OpExpr const none(OpExprType::NONE, number("1"), number("2"), qdf::Range());
  EXPECT_EQ(none.opType(), OpExprType::NONE);
  EXPECT_EQ(none.numOfOperands(), 2u);
}

TEST(OpExpr, RefusesAnOperandCountThatDoesNotFitTheOperator) {
  Expr const a = number("1");
  EXPECT_THROW(OpExpr(OpExprType::ADD, a, qdf::Range()), std::logic_error);
  EXPECT_THROW(OpExpr(OpExprType::NOT, a, a, qdf::Range()), std::logic_error);
  EXPECT_THROW(OpExpr(OpExprType::COLON, a, a, a, qdf::Range()), std::logic_error);
  EXPECT_THROW(OpExpr(OpExprType::COLON3, a, a, qdf::Range()), std::logic_error);
  // 28 is one past the last operator, so there is no arity to hold the two operands against, and
  // the node is built.
  EXPECT_NO_THROW(OpExpr(static_cast<OpExprType>(28), a, a, qdf::Range()));
}

// Run alone (each test is its own process under ctest), this makes the
// first use of the operator map from eight threads at once.
TEST(OpExprFirstUse, EightThreadsStartingTogetherAgree) {
  constexpr unsigned thread_count = 8;
  // Each thread counts the latch down and waits; the eighth arrival releases them all, so the
  // lookups start as close together as possible.
  std::latch start(thread_count);
  // Sized before any thread starts, so the outer vector never moves and each thread appends to its
  // own element without a lock.
  std::vector<std::vector<OpExprType>> answers(thread_count);
  std::vector<std::thread> threads;
  // The index t is captured by value because the loop goes on changing it while the threads run.
  for (unsigned t = 0; t < thread_count; ++t)
    threads.emplace_back([&, t] {
      start.arrive_and_wait();
      for (int code = N::VLXFunctionEqnExpr; code >= 0; --code)
        answers[t].push_back(OpExpr::operatorType(static_cast<NonTerminal::Value>(code)));
    });
  // The answers may be read only after every thread has been joined.
  for (auto& thread : threads) thread.join();
  // The threads walk the codes downwards, so the answer for code c is at position
  // VLXFunctionEqnExpr - c.
  EXPECT_EQ(answers[0][N::VLXFunctionEqnExpr - N::Der], OpExprType::DER);
  for (unsigned t = 1; t < thread_count; ++t) EXPECT_EQ(answers[t], answers[0]) << "thread " << t;
}

}  // namespace
