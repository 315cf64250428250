/*
 * Pins the exact hash values and digest images of the syntax tree family, so that a change in
 * field order or encoding shows. In the hash, a node folds its fields in order starting from 0,
 * and a union folds its index on top of what it holds. The digest tests record every call to the
 * sink, so they fix the bytes and also how these are split into calls. The closing tests show that
 * a digest says less than ==: unequal values may share one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <qdf/Hash.hpp>
#include <string>
#include <vector>
#include <veltrix/compiler/core/parser/ast/Family.hpp>

#include "AstHelpers.hpp"
#include "DigestHelpers.hpp"

namespace ast_test {
namespace {

// Folded in place of an optional field that is not there. An empty list folds 0 instead, so absent
// and empty stay apart.
constexpr std::uint64_t absent = ~std::uint64_t{0};

// The hash of the plain variable `text`: identifier, empty path, no tail,
// range.
std::uint64_t plain_variable_hash(char const* text) { return qdf::hash_fold(0, ident_hash(text), 0, absent, 0); }

TEST(FamilyHash, ValuesThatDoNotDependOnIdentifierTexts) {
  EXPECT_EQ(hash_value(Expr()), 0xcb34c5ae03d8f098ULL);
  EXPECT_EQ(hash_value(Expr(EndIndex())), 0xc6bf1a65fce686ecULL);
  EXPECT_EQ(hash_value(EqnItem(Expr())), 0xf7f700b40aaacbdcULL);
  // The location (3, 4) leaves no trace: the colon at a default location in x(:) below has the
  // same hash.
  EXPECT_EQ(hash_value(Subscript(Subscript::COLON, at(3, 4))), 0xe6546b64ULL);
  EXPECT_EQ(hash_value(OptIdent(Tilde(span(1, 2, 1)))), qdf::hash_fold(0xe6546b64ULL, 1));
  EXPECT_EQ(hash_value(ParenSubs({}, qdf::Range())), 0xcb34c5ae03d8f098ULL);
  // An empty matrix and an empty text have the same hash by themselves; only the index folded
  // last, 9 here and 3 on the next line, separates them.
  EXPECT_EQ(hash_value(Expr(MatrixExpr({}, qdf::Range()))), qdf::hash_fold(0xcb34c5ae03d8f098ULL, 9));
  EXPECT_EQ(hash_value(Expr(CharacterVectorLiteral(u"", qdf::Range()))), qdf::hash_fold(0xcb34c5ae03d8f098ULL, 3));
}

TEST(FamilyHash, FollowsTheFieldTuples) {
  // A number literal folds the hash of its text and then 0 for its range, whatever the range is.
  std::uint64_t const twelve = qdf::hash_fold(0, qdf::TableString(std::string_view("12")).hash(), 0);
  // The literal has a real range, span(0, 0, 2), yet the expected value still holds 0 in its
  // place; 2 is the index of the number literal in Expr.
  EXPECT_EQ(hash_value(number("12", span(0, 0, 2))), qdf::hash_fold(twelve, 2));

  // The characters are folded into a value of their own first, which then enters the literal as a
  // single field.
  EXPECT_EQ(hash_value(Expr(CharacterVectorLiteral(u"ab", qdf::Range()))),
            qdf::hash_fold(qdf::hash_fold(0, qdf::hash_fold(0, u'a', u'b'), 0), 3));

  EXPECT_EQ(hash_value(Expr(variable("x"))), qdf::hash_fold(plain_variable_hash("x"), 4));

  // x(:): the tail holds one colon subscript and no named argument.
  Variable const withTail(Ident(qdf::NbId("x"), qdf::Range()), {},
                          Arguments({Subscript(Subscript::COLON, qdf::Location())}, {}, qdf::Range()), qdf::Range());
  // From the inside out: the list of one colon, then 0 for the empty list of named arguments, then
  // 0 for the range.
  std::uint64_t const tail = qdf::hash_fold(0, qdf::hash_fold(0, 0xe6546b64ULL), 0, 0);
  // Differs from plain_variable_hash("x") in one field only: the hash of the tail stands where
  // absent stood.
  EXPECT_EQ(hash_value(withTail), qdf::hash_fold(0, ident_hash("x"), 0, tail, 0));

  // A binary operator: its type, the fold of its operands, the range.
  Expr const sum = OpExpr(OpExprType::ADD, variable("x"), variable("y"), qdf::Range());
  // The operands form one list field, each with its index 4 folded in, so x + y and y + x are
  // folded in different orders.
  std::uint64_t const operands =
      qdf::hash_fold(0, qdf::hash_fold(plain_variable_hash("x"), 4), qdf::hash_fold(plain_variable_hash("y"), 4));
  EXPECT_EQ(hash_value(sum),
            qdf::hash_fold(qdf::hash_fold(0, static_cast<std::uint64_t>(OpExprType::ADD), operands, 0), 12));

  // A relative path of depth 2: depth, name text, absent subscripts, range.
  Expr const relative =
      RelativePathVariable(qdf::Positive<unsigned long>(2), qdf::NbId("z"), boost::none, qdf::Range());
  EXPECT_EQ(hash_value(relative), qdf::hash_fold(qdf::hash_fold(0, 2, qdf::NbId("z").hash(), absent, 0), 6));

  // An assertion without message and action: predicate, message variant
  // (NoMessage hashes 0, index 0), absent action.
  EqnAssertion const assertion(variable("x"), EqnAssertion::NoMessage{}, boost::none, qdf::Range());
  // The assertion ends with its action: unlike the nodes above, it folds no 0 for its range.
  EXPECT_EQ(hash_value(assertion),
            qdf::hash_fold(0, qdf::hash_fold(plain_variable_hash("x"), 4), qdf::hash_fold(0, 0), absent));

  // Member path elements: the numbers, then the index into the union.
  EXPECT_EQ(hash_value(UniquePathElement(MemberPathElement(7))), qdf::hash_fold(qdf::hash_fold(0, 7), 1));
  // The default element holds the alternative at index 0, which contributes 0 itself.
  EXPECT_EQ(hash_value(UniquePathElement()), qdf::hash_fold(0, 0));
}

TEST(FamilyHash, IgnoresRangesAndConvertedFrom) {
  EXPECT_EQ(hash_value(Expr(Time())), hash_value(Expr(Time(token(TokenId::TIME, u"time", 4, 2)))));
  EXPECT_EQ(hash_value(number("1", span(1, 1, 1))), hash_value(number("1", span(5, 9, 1))));
  // The variable passed as fourth argument is the expression it was converted from; neither the
  // hash nor == takes it into account.
  ValueRef const converted(Ident(qdf::NbId("r"), qdf::Range()), {}, boost::none, variable("r"), span(1, 0, 1));
  EXPECT_EQ(hash_value(converted), hash_value(valueRef("r")));
  EXPECT_TRUE(converted == valueRef("r"));
}

TEST(FamilyDigest, ImagesCallByCall) {
  // The union writes its index as one word, 2 for a number literal, and then the text in a call of
  // its own.
  EXPECT_EQ(digest_of(number("12")), (Calls{word(2), "12"}));
  // Each UTF-16 unit is a separate call with the high byte first, so 'a' becomes 0, 0x61.
  EXPECT_EQ(digest_of(Expr(CharacterVectorLiteral(u"ab", qdf::Range()))),
            (Calls{word(3), bytes({0, 0x61}), bytes({0, 0x62})}));
  EXPECT_EQ(digest_of(OptIdent(Ident(qdf::NbId("ab"), span(0, 0, 2)))), (Calls{word(0), "ab"}));
  EXPECT_EQ(digest_of(OptIdent(Tilde(span(0, 0, 1)))), (Calls{word(1)}));
  // A colon subscript writes four zero bytes, and its location (2, 2) is left out.
  EXPECT_EQ(digest_of(Subscript(Subscript::COLON, at(2, 2))), (Calls{bytes({0, 0, 0, 0})}));
  // The predicate writes index 2 and its text, the message writes its index 0, and the absent
  // action writes nothing at all.
  EXPECT_EQ(digest_of(EqnAssertion(number("1"), EqnAssertion::NoMessage{}, boost::none, qdf::Range())),
            (Calls{word(2), "1", word(0)}));
  // a.b: the final identifier first, then the leading path.
  EXPECT_EQ(digest_of(Expr(make_variable(qdf::NbIdPath({qdf::NbId("a"), qdf::NbId("b")}), boost::none, qdf::Range()))),
            (Calls{word(4), "b", "a"}));
  EXPECT_EQ(
      digest_of(Expr(RelativePathVariable(qdf::Positive<unsigned long>(3), qdf::NbId("q"), boost::none, qdf::Range()))),
      (Calls{word(6), word(3), "q"}));
  // Flags go out as single bytes, one call each, rather than as words.
  EXPECT_EQ(digest_of(Expr(NumbraFunctionCall(qdf::NbIdPath(qdf::NbId("f")), true, false, true, qdf::Range()))),
            (Calls{word(19), "f", bytes({1}), bytes({1}), bytes({0}), bytes({1})}));
  Recorder recorder;
  qdf::DigestSink sink = recorder.sink();
  // A bare unsigned long is written in the same form as the indices and the path depth above.
  incorporate_data(sink, 1UL);
  EXPECT_EQ(recorder.calls, (Calls{word(1)}));
}

TEST(FamilyDigest, SharedByUnequalValues) {
  Expr const row = MatrixExpr({{number("1"), number("2")}}, qdf::Range());
  Expr const column = MatrixExpr({{number("1")}, {number("2")}}, qdf::Range());
  // Row breaks are not written, so [1, 2] and [1; 2] give the same calls. Equal digests therefore
  // cannot replace a comparison with ==.
  EXPECT_EQ(digest_of(row), digest_of(column));
  EXPECT_FALSE(row == column);

  Expr const plain = variable("x");
  Expr const called = Variable(Ident(qdf::NbId("x"), qdf::Range()), {}, Arguments({}, {}, qdf::Range()), qdf::Range());
  // An empty argument tail writes nothing, so x and x() also share an image, though their hash
  // fields differ.
  EXPECT_EQ(digest_of(plain), digest_of(called));
  EXPECT_FALSE(plain == called);
}

TEST(FamilyDigest, EmptySinkRaises) {
  qdf::DigestSink empty;
  // A default-constructed sink has no target, so the first write throws; nothing tests for this
  // beforehand.
  EXPECT_THROW(incorporate_data(empty, number("1")), std::bad_function_call);
}

}  // namespace
}  // namespace ast_test
