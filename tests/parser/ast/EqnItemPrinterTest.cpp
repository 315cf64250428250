/*
 * Compares the printed text of assert items, equations, elseif branches and declaration parts with
 * exact strings. The helpers build assertions that share the predicate a > 0, so the expected
 * texts differ only by message and action, and contexts that differ only by indentation. The tests
 * go through three ways of printing: the string member, to_string with a context, and the stream
 * operator, which takes no context and prints without indentation.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <veltrix/compiler/core/parser/ast/ExprPrinter.hpp>
#include <veltrix/compiler/core/parser/ast/IdListValuePair.hpp>
#include <veltrix/compiler/core/parser/ast/NamePrinter.hpp>

#include "parser/ast/AstHelpers.hpp"
#include "parser/ast/PrintHelpers.hpp"

namespace ast_test {
namespace {

using Assertion = EqnAssertion;

qdf::MessageId message_id(char const* text) { return *qdf::MessageId::make(std::string_view(text)); }

Expr a_gt_0() { return OpExpr(OpExprType::GT, variable("a"), number("0"), qdf::Range()); }

Assertion assertion(Assertion::Message const& message, boost::optional<Expr> const& action = boost::none) {
  return Assertion(a_gt_0(), message, action, qdf::Range());
}

// Makes a printing context, not a source location as at(line, column) does in the neighbouring
// tests.
ToStringContext at(unsigned long indent) {
  ToStringContext c;
  c.indent(Indentation{indent});
  return c;
}

TEST(EqnAssertionPrinter, EveryMessageKindPrintsAsTheAssertCall) {
  // One argument of each kind: a plain string, a member path and a value reference. The string
  // contains a quote, which has to come out doubled, so it's prints as 'it''s'. The other two
  // print unquoted inside text(...).
  std::vector<Assertion::MessageArgument> const arguments{
      std::u16string(u"it's"), Assertion::MemberText(qdf::NbIdPath({qdf::NbId("a"), qdf::NbId("b")}), qdf::Range()),
      Assertion::RefText(valueRef("r"), qdf::Range())};
  struct Case {
    Assertion item;
    char16_t const* text;
  };
  // An empty id is dropped from a preformatted message, which then prints its text alone, but it
  // stays visible as message('') in a message object. The action comes last, as Action = 1,
  // whether or not there is a message.
  for (Case const& c : std::vector<Case>{
           {assertion(Assertion::NoMessage()), u"assert(a > 0)"},
           {assertion(Assertion::PreformattedMessage(qdf::MessageId(), u"too small")), u"assert(a > 0, 'too small')"},
           {assertion(Assertion::PreformattedMessage(message_id("m:small"), u"it's small")),
            u"assert(a > 0, 'm:small', 'it''s small')"},
           {assertion(Assertion::MessageObject(message_id("m:small"), arguments)),
            u"assert(a > 0, message('m:small', 'it''s', text(a.b), text(internal_value_ref__(r))))"},
           {assertion(Assertion::MessageObject(qdf::MessageId(), {})), u"assert(a > 0, message(''))"},
           {assertion(Assertion::NoMessage(), Expr(number("1"))), u"assert(a > 0, Action = 1)"},
           {assertion(Assertion::PreformattedMessage(qdf::MessageId(), u"t"), Expr(number("2"))),
            u"assert(a > 0, 't', Action = 2)"},
       }) {
    std::u16string const text = c.item.string(Indentation{0});
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(printed_complaint(text), "") << tk::i18n::to_string(text);
  }
}

TEST(EqnAssertionPrinter, OnlyTheIndentationOfTheContextApplies) {
  ToStringContext c = at(6);
  c.asUserStr(true);
  // If the mapping were applied, a or r would print as mapped. The expected text keeps both names,
  // and orig, the variable given to the reference, does not appear in it either. Of the three
  // settings only the six spaces of indentation show.
  c.mapIdentifierFcn([](qdf::NbId const&) { return qdf::NbIdPath(qdf::NbId("mapped")); });
  Assertion const item = assertion(Assertion::MessageObject(
      qdf::MessageId(), {Assertion::RefText(ValueRef(Ident(qdf::NbId("r"), qdf::Range()), {}, boost::none,
                                                     variable("orig"), qdf::Range()),
                                            qdf::Range())}));
  EXPECT_EQ(to_string(item, c), u"      assert(a > 0, message('', text(internal_value_ref__(r))))");
  std::ostringstream out;
  out << item;
  EXPECT_EQ(out.str(), "assert(a > 0, message('', text(internal_value_ref__(r))))");
}

TEST(EqnItemPrinter, ItemsPrintAsStatementsWithoutTerminator) {
  EqnItem const equation(Expr(OpExpr(OpExprType::EQ, variable("x"), number("1"), qdf::Range())));
  EqnItem const check(assertion(Assertion::NoMessage()));
  EXPECT_EQ(to_string(equation, at(4)), u"    x == 1");
  // A context passed as an rvalue must give the same text as one passed as an lvalue.
  EXPECT_EQ(to_string(equation, at(4).rvalue()), u"    x == 1");
  EXPECT_EQ(to_string(check, at(4)), u"    assert(a > 0)");
  std::ostringstream out;
  // The semicolon comes from this line and not from the printer, so a terminator added by the
  // printer would show up as a second one.
  out << equation << ";" << check;
  EXPECT_EQ(out.str(), "x == 1;assert(a > 0)");
}

TEST(EqnItemPrinter, AnImpossibleItemKindIsAnInvalidVisit) {
  EqnItem item;
  // An item has alternatives 0 and 1 only, so 2 matches nothing the printer can visit.
  detail::TaggedUnionTestHook::setIndex(item, 2);
  EXPECT_THROW(to_string(item, ToStringContext()), std::logic_error);
  // Puts back the index of the expression that a default item holds, so that the item is destroyed
  // as what it really contains.
  detail::TaggedUnionTestHook::setIndex(item, 0);
}

TEST(ElseifBranchPrinter, OneLineOrIndented) {
  ElseifBranch const branch(variable("c"), {EqnItem(OpExpr(OpExprType::EQ, variable("a"), number("1"), qdf::Range())),
                                            EqnItem(OpExpr(OpExprType::EQ, variable("b"), number("2"), qdf::Range()))});
  // With no indentation everything goes on one line, and each statement is followed by a semicolon
  // and a space, the last one too. With an indentation of 4 the statements get lines of their own,
  // two spaces deeper at 6, and the comma after the condition disappears.
  EXPECT_EQ(branch.string(at(0)), u"elseif c, a == 1; b == 2; ");
  EXPECT_EQ(branch.string(at(4)), u"    elseif c\n      a == 1;\n      b == 2;\n");
  EXPECT_EQ(ElseifBranch(variable("c"), {}).string(at(0)), u"elseif c, ");
}

TEST(DeclarationPrinter, IdentifierListsAndAttributes) {
  auto const ids = [](std::vector<OptIdent> const& entries) {
    return kerv::core::tmpl::Expressions<OptIdent>(entries.begin(), entries.end());
  };
  OptIdent const a = Ident(qdf::NbId("a"), qdf::Range());
  OptIdent const tilde = Tilde(qdf::Range());
  // Brackets depend on the number of entries: one entry, name or tilde, prints bare, while two or
  // none are bracketed. The flag at the end chooses := over =. Entries are separated by a comma
  // without a space, unlike the attributes below.
  EXPECT_EQ(IdListValuePair(ids({Ident(qdf::NbId("x"), qdf::Range())}), number("1"), false).string(at(2)), u"  x = 1");
  EXPECT_EQ(IdListValuePair(ids({a, tilde}), variable("f"), true).string(at(2)), u"  [a,~] := f");
  EXPECT_EQ(IdListValuePair(ids({tilde}), variable("f"), false).string(at(2)), u"  ~ = f");
  EXPECT_EQ(IdListValuePair(ids({}), variable("f"), false).string(at(0)), u"[] = f");
  kerv::core::tmpl::Expressions<IdentValuePair> const pairs{
      IdentValuePair(Ident(qdf::NbId("a"), qdf::Range()), number("1"), qdf::Location()),
      IdentValuePair(Ident(qdf::NbId("b"), qdf::Range()), number("2"), qdf::Location())};
  // An empty attribute list prints nothing at all, not even a pair of parentheses.
  EXPECT_EQ(attributes_string({}), u"");
  EXPECT_EQ(attributes_string(pairs), u"(a = 1, b = 2)");
}

}  // namespace
}  // namespace ast_test
