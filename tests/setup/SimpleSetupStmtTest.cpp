#include <gtest/gtest.h>

#include <functional>
#include <qdf/Exception.hpp>
#include <qdf/Hash.hpp>
#include <stdexcept>
#include <string>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>
#include <veltrix/compiler/core/setup/SimpleSetupStmt.hpp>

#include "parser/ast/AstHelpers.hpp"
#include "parser/ast/DigestHelpers.hpp"

namespace veltrix::compiler::core {
namespace {

using ast_test::at;
using ast_test::number;
using ast_test::span;
using ast_test::variable;
using Block = kerv::core::tmpl::Expressions<SimpleSetupStmt>;

qdf::MessageId id(char const* text) { return *qdf::MessageId::make(std::string_view(text)); }

SimpleSetupAsgnStmt assignment(char const* target, Expr const& value) {
  return SimpleSetupAsgnStmt(Name(std::string(target)), value);
}

std::string image(SimpleSetupStmt const& statement) {
  std::string bytes;
  for (std::string const& call : ast_test::digest_of(statement)) bytes += call;
  return bytes;
}

TEST(SimpleSetupStmt, EmptyBlockHasTheFixedValues) {
  SimpleSetupStmt const empty;
  EXPECT_EQ(empty.id(), 0u);
  EXPECT_EQ(image(empty), std::string(8, '\0'));
  EXPECT_EQ(hash_value(empty), 0xe6546b64u);
  EXPECT_EQ(empty, SimpleSetupStmt(Block{}));
  qdf::DigestSink none;
  EXPECT_THROW(incorporate_data(none, empty), std::bad_function_call);
}

TEST(SimpleSetupStmt, MessageStatementsDigestIndexIdTextAndRange) {
  qdf::Range const range = span(3, 4, 5);
  SimpleSetupStmt const warning = SimpleSetupWarningStmt(id("a:b"), u"abc", range);
  std::string expected = ast_test::word(3) + "a:b" + std::string("\0a\0b\0c", 6);
  std::string rangeImage;
  qdf::DigestSink sink = [&rangeImage](char const* data, unsigned long size) { rangeImage.append(data, size); };
  qdf::incorporate_data(sink, range);
  EXPECT_EQ(image(warning), expected + rangeImage);
  EXPECT_EQ(image(SimpleSetupErrorStmt(id("a:b"), u"abc", range)).substr(0, 8), ast_test::word(2));

  std::uint64_t const text = qdf::hash_fold(0, u'a', u'b', u'c');
  EXPECT_EQ(hash_value(warning), qdf::hash_fold(qdf::hash_fold(0, id("a:b").hash(), text, qdf::hash_value(range)), 3));
}

TEST(SimpleSetupStmt, AssignmentsAndIfStatementsHashByTheirFields) {
  Expr const one = number("1");
  SimpleSetupAsgnStmt const set = assignment("a.b", one);
  std::uint64_t const ids = qdf::hash_fold(0, ast_test::ident_hash("a"), ast_test::ident_hash("b"));
  std::uint64_t const asgn = qdf::hash_fold(0, qdf::hash_fold(0, ids), hash_value(one));
  EXPECT_EQ(hash_value(SimpleSetupStmt(set)), qdf::hash_fold(asgn, 1));

  Expr const p = variable("p");
  SimpleSetupIfStmt const branching(p, set, SimpleSetupStmt());
  std::uint64_t const ifHash =
      qdf::hash_fold(0, hash_value(p), hash_value(SimpleSetupStmt(set)), hash_value(SimpleSetupStmt()));
  EXPECT_EQ(hash_value(SimpleSetupStmt(branching)), qdf::hash_fold(ifHash, 4));
  EXPECT_EQ(
      hash_value(SimpleSetupStmt(Block{set, branching})),
      qdf::hash_fold(qdf::hash_fold(0, hash_value(SimpleSetupStmt(set)), hash_value(SimpleSetupStmt(branching))), 0));
  EXPECT_EQ(image(SimpleSetupStmt(set)).substr(0, 10), ast_test::word(1) + "ab");
}

TEST(SimpleSetupStmt, KindsOrderByIndexAndBlocksByElements) {
  SimpleSetupStmt const block = Block{};
  SimpleSetupStmt const set = assignment("x", number("1"));
  EXPECT_EQ(compare(block, set), 1);
  EXPECT_EQ(compare(set, block), 2);
  SimpleSetupStmt const x = assignment("x", number("1"));
  SimpleSetupStmt const y = assignment("y", number("1"));
  EXPECT_EQ(compare(SimpleSetupStmt(Block{x}), SimpleSetupStmt(Block{x, y})), 1);
  EXPECT_EQ(compare(SimpleSetupStmt(Block{x, y}), SimpleSetupStmt(Block{x})), 2);
  EXPECT_EQ(compare(SimpleSetupStmt(Block{y}), SimpleSetupStmt(Block{x, y})), 2);
  EXPECT_EQ(compare(x, SimpleSetupStmt(assignment("x", number("2")))), 1);
  EXPECT_TRUE(SimpleSetupStmt(Block{x, y}) == SimpleSetupStmt(Block{x, y}));
}

// The range of a message statement is data until strip() resets it.
TEST(SimpleSetupStmt, MessageRangesAreDataUntilStripped) {
  SimpleSetupStmt const early = SimpleSetupErrorStmt(id("a:b"), u"t", span(1, 0, 4));
  SimpleSetupStmt const late = SimpleSetupErrorStmt(id("a:b"), u"t", span(2, 0, 4));
  EXPECT_FALSE(early == late);
  EXPECT_FALSE(equal_ignore_annotation(early, late));
  EXPECT_EQ(compare(early, late), 1);
  EXPECT_EQ(compare(late, early), 2);
  EXPECT_EQ(strip(early), strip(late));
  EXPECT_EQ(hash_value(strip(early)), hash_value(strip(late)));
  EXPECT_EQ(strip(early).get<SimpleSetupErrorStmt>().range(), qdf::Range());
  EXPECT_EQ(strip(early).get<SimpleSetupErrorStmt>().text(), u"t");
}

TEST(SimpleSetupStmt, StripSharesAssignmentsAndPredicatesAndReachesEveryMessage) {
  SimpleSetupAsgnStmt const set = assignment("x", number("1"));
  EXPECT_TRUE(detail::NodeAccess::sameRecord(strip(SimpleSetupStmt(set)).get<SimpleSetupAsgnStmt>(), set));

  Expr const p = variable("p");
  SimpleSetupStmt const message = SimpleSetupWarningStmt(id("a:b"), u"t", span(5, 1, 2));
  // if p, message elseif p, message else [message, x = 1] end
  SimpleSetupIfStmt const inner(p, message, Block{message, set});
  SimpleSetupIfStmt const outer(p, message, inner);
  SimpleSetupIfStmt const stripped = strip(outer);
  EXPECT_TRUE(detail::NodeAccess::sameRecord(stripped.predicate().get<Variable>(), p.get<Variable>()));
  SimpleSetupStmt const plain = SimpleSetupWarningStmt(id("a:b"), u"t", qdf::Range());
  EXPECT_EQ(SimpleSetupStmt(stripped),
            SimpleSetupStmt(SimpleSetupIfStmt(p, plain, SimpleSetupIfStmt(p, plain, Block{plain, set}))));
  EXPECT_EQ(strip(Block{}).size(), 0u);
}

TEST(SimpleSetupStmt, StripAnnotationInPlaceLeavesOtherCopiesAlone) {
  Ident const a(qdf::NbId("a"), span(0, 0, 1));
  SimpleSetupAsgnStmt const set(Name(kerv::core::tmpl::Expressions<Ident>{a}), variable("y", span(0, 4, 1)));
  SimpleSetupStmt const original = Block{SimpleSetupIfStmt(variable("p"), set, SimpleSetupStmt()),
                                         SimpleSetupErrorStmt(id("a:b"), u"t", span(1, 0, 3))};
  std::uint64_t const hash = hash_value(original);
  SimpleSetupStmt copy = original;
  strip_annotation_inplace(copy);

  Block const& before = original.get<Block>();
  EXPECT_TRUE(
      detail::NodeAccess::sameRecord(before[0].get<SimpleSetupIfStmt>().branch(true).get<SimpleSetupAsgnStmt>(), set));
  EXPECT_FALSE(detail::NodeAccess::sameRecord(
      copy.get<Block>()[0].get<SimpleSetupIfStmt>().branch(true).get<SimpleSetupAsgnStmt>(), set));
  EXPECT_EQ(detail::NodeAccess::hashWord(before[0].get<SimpleSetupIfStmt>()).load(),
            hash_value(before[0].get<SimpleSetupIfStmt>()));
  EXPECT_EQ(hash_value(original), hash);
  EXPECT_TRUE(equal_ignore_annotation(original, copy));
  EXPECT_EQ(original, copy);
  // Ranges of messages are data: stripping annotations keeps them.
  EXPECT_EQ(copy.get<Block>()[1].get<SimpleSetupErrorStmt>().range(), span(1, 0, 3));

  SimpleSetupStmt empty = Block{};
  strip_annotation_inplace(empty);
  EXPECT_EQ(empty, SimpleSetupStmt());
}

TEST(SimpleSetupStmt, TypedAccessAndImpossibleIndexes) {
  SimpleSetupStmt const set = assignment("x", number("1"));
  EXPECT_EQ(set.id(), 1u);
  EXPECT_THROW(static_cast<void>(set.get<SimpleSetupIfStmt>()), qdf::BadGet);
  try {
    static_cast<void>(set.get<SimpleSetupIfStmt>());
  } catch (qdf::BadGet const& failure) {
    EXPECT_NE(failure.wantedType().find("SimpleSetupIfStmt"), std::string::npos);
  }

  SimpleSetupStmt broken;
  detail::TaggedUnionTestHook::setIndex(broken, 5);
  auto const fails_with = [](auto&& operation, std::string const& text) {
    try {
      operation();
      ADD_FAILURE() << "no exception";
    } catch (std::logic_error const& failure) {
      EXPECT_EQ(failure.what(), text);
    }
  };
  fails_with([&] { static_cast<void>(hash_value(broken)); }, "invalid visit");
  fails_with([&] { static_cast<void>(broken == broken); }, "invalid visit");
  fails_with([&] { static_cast<void>(strip(broken)); }, "invalid visit");
  fails_with([&] { SimpleSetupStmt const copy(broken); }, "bad visit");
  detail::TaggedUnionTestHook::setIndex(broken, 0);
}

}  // namespace
}  // namespace veltrix::compiler::core
