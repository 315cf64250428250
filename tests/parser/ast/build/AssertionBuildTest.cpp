/*
 * Parses one assert statement at a time, builds it and compares the resulting EqnAssertion, or the
 * diagnostic that ends its build, with a table row. Accepted statements go through
 * build_assertion, and message_text and part_text flatten their message to one string, so that a
 * row can hold it as a literal. Refused statements go through expect_diagnostic, which puts the
 * text into a component by itself. In both cases the statement starts its own line, so columns
 * count from its first character.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "parser/ast/build/BuildHelpers.hpp"

namespace {

using namespace build_test;

EqnAssertion build_assertion(std::string const& text) {
  std::vector<EqnItem> const items = build_items(text);
  // ASSERT_EQ needs a void function, so a wrong kind is only recorded here and get is still
  // called. An empty item list throws from at(0).
  EXPECT_EQ(items.at(0).id(), EqnItem::index_of<EqnAssertion>);
  return items.at(0).get<EqnAssertion>();
}

// A message part as the table writes it: the text, "member p.q" or "ref r".
std::string part_text(EqnAssertion::MessageArgument const& part) {
  // which() is the position of the held alternative in the variant, so these labels follow its
  // declared order: text, member, reference. A further alternative would land in default, where
  // boost::get throws.
  switch (part.which()) {
    case 0:
      return tk::i18n::to_string(boost::get<std::u16string>(part));
    case 1:
      return std::string("member ").append(boost::get<EqnAssertion::MemberText>(part).path().str());
    default:
      return std::string("ref ").append(boost::get<EqnAssertion::RefText>(part).ref().id().id().view());
  }
}

// The message as the table writes it: "none", "text ID: T" or "object ID:
// part | part".
std::string message_text(EqnAssertion::Message const& message) {
  // The labels depend on the order of the alternatives in Message, with the empty one first.
  switch (message.which()) {
    case 0:
      return "none";
    case 1: {
      auto const& object = boost::get<EqnAssertion::MessageObject>(message);
      std::string text = "object ";
      text += object.messageId().view();
      text += ':';
      // Each part puts a space before itself and a bar after, so the last part also ends in " |",
      // and an object without parts ends at the colon.
      for (auto const& part : object.arguments()) text.append(" ").append(part_text(part)).append(" |");
      return text;
    }
    default: {
      auto const& preformatted = boost::get<EqnAssertion::PreformattedMessage>(message);
      std::string text = "text ";
      // A message without an ID adds nothing here, which is why such rows read "text : m", with a
      // space before the colon.
      text += preformatted.messageId().view();
      text += ": ";
      return text + tk::i18n::to_string(preformatted.text());
    }
  }
}

TEST(BuildAssertions, MessagesAndActionsTakeTheirAllowedForms) {
  struct Case {
    char const* text;
    char const* predicate;
    char const* message;
    char const* action;  // "" when there is none
  };
  // With two positional arguments the second is the message; with three the second is its ID and
  // the third its text. A doubled quote in the source stands for one in the built text, and the
  // reference to a.r is written by its last name alone, "ref r".
  Case const cases[] = {
      {"assert(x > 0)", "x > 0", "none", ""},
      {"assert(x > 0, 'x must be positive')", "x > 0", "text : x must be positive", ""},
      {"assert(x, 'comp:Id', 'it''s wrong')", "x", "text comp:Id: it's wrong", ""},
      {"assert(x, message('comp:Id'))", "x", "object comp:Id:", ""},
      {"assert(x, message('comp:Id', 'a', text(p.q), text(internal_value_ref__(a.r))))", "x",
       "object comp:Id: a | member p.q | ref r |", ""},
      {"assert(f(1), Action = a.b)", "f(1)", "none", "a.b"},
      {"assert(x, 'm', Action = f(1) + 2)", "x", "text : m", "f(1) + 2"},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.text);
    EqnAssertion const assertion = build_assertion(c.text);
    EXPECT_EQ(text_of(assertion.predicate()), c.predicate);
    EXPECT_EQ(message_text(assertion.message()), c.message);
    // An absent action compares as empty text, and the optional is read only when it holds
    // something.
    EXPECT_EQ(assertion.action() ? text_of(*assertion.action()) : "", c.action);
    // The range is that of the keyword alone.
    EXPECT_EQ(assertion.range(), text_span(0, 6));
  }
  // The built assertion is a temporary that dies with this statement, so the parts are held by
  // value and not through a reference.
  auto const parts =
      boost::get<EqnAssertion::MessageObject>(
          build_assertion("assert(x, message('c:I', text(p.q), text(internal_value_ref__(r))))").message())
          .arguments();
  // The range covers p.q itself, columns 30 to 32, without the text(...) around it.
  EXPECT_EQ(boost::get<EqnAssertion::MemberText>(parts.at(0)).range(), text_span(30, 33));
  // The reference starts at its reserved identifier, column 41, and ends after r in column 62; its
  // own closing parenthesis stays outside.
  EXPECT_EQ(boost::get<EqnAssertion::RefText>(parts.at(1)).range(), text_span(41, 63));
}

TEST(BuildAssertions, WarnChoosesTheActionAsAConcreteValueWithoutRange) {
  struct Case {
    char const* text;
    EqnAssertion::ActionType action;
  };
  // The element type of a braced list in a range-for is deduced, so the first element has to name
  // Case; the second can then use plain braces.
  for (Case const c :
       {Case{"assert(x, Warn = true)", EqnAssertion::Warn}, {"assert(x, Warn = false)", EqnAssertion::Error}}) {
    SCOPED_TRACE(c.text);
    boost::optional<Expr> const action = build_assertion(c.text).action();
    // The checks below dereference the optional and then read one alternative, so both assertions
    // have to stop the test on failure.
    ASSERT_TRUE(action);
    ASSERT_EQ(action->id(), Expr::index_of<ConcreteValueExpr>);
    ConcreteValueExpr const& value = action->get<ConcreteValueExpr>();
    EXPECT_EQ(value.range(), qdf::Range());
    // The value has to map back to the action that was chosen: true gives Warn, false gives Error.
    EXPECT_EQ(EqnAssertion::toActionType(value.value(), qdf::Location()), c.action);
  }
}

TEST(BuildAssertions, EachBrokenRuleRaisesItsDiagnostic) {
  struct Case {
    char const* text;
    Located diagnostic;
  };
  // For diagnostics whose only argument is the location; nullopt makes the check insist on exactly
  // one argument.
  auto const at = [](char const* name, unsigned long column) { return Located{name, 0, column, std::nullopt}; };
  // Wrong argument counts are reported at the keyword, column 0, and named arguments do not count
  // as positional, so assert(n = 1) has none. Other rules point into the statement: a bad action
  // value at the value, even inside parentheses (20 for "(false)"), a := at the operator (17), a
  // bad part at the part (25 or 30). With 'a', 3 the message is reported at 10, where 'a' starts,
  // but a colon in third place at itself, 15.
  Case const cases[] = {
      {"assert()", at("InvalidNumberOfPosArgsForAssert", 0)},
      {"assert(a, b, c, d)", at("InvalidNumberOfPosArgsForAssert", 0)},
      {"assert(n = 1)", at("InvalidNumberOfPosArgsForAssert", 0)},
      {"assert(:)", at("InvalidAssertPredicate", 7)},
      {"assert(:, 3, :)", at("InvalidAssertPredicate", 7)},
      {"assert(x, :)", at("InvalidAssertMessage", 10)},
      {"assert(x, 'a', :)", at("InvalidAssertMessage", 15)},
      {"assert(x, 3)", at("InvalidAssertMessage", 10)},
      {"assert(x, 'a', 3)", at("InvalidAssertMessage", 10)},
      {"assert(x, p, 'a')", at("InvalidAssertMessage", 10)},
      {"assert(x, 'not an id', 'text')", {"InvalidAssertErrorID", 0, 10, u"not an id"}},
      {"assert(x, '', 'text')", {"InvalidAssertErrorID", 0, 10, u""}},
      {"assert(x, message('bad id'))", {"InvalidAssertErrorID", 0, 18, u"bad id"}},
      {"assert(x, message('', 'a'))", {"InvalidAssertErrorID", 0, 18, u""}},
      {"assert(x, msg)", at("InvalidMessageObject", 10)},
      {"assert(x, message)", at("InvalidMessageObject", 10)},
      {"assert(x, message(3))", at("InvalidMessageObject", 10)},
      {"assert(x, message('c:I', :))", at("InvalidMessageObject", 10)},
      {"assert(x, message('c:I', k = 1))", at("InvalidMessageObject", 10)},
      {"assert(x, a.message('c:I'))", at("InvalidMessageObject", 10)},
      {"assert(x, message('c:I', text(p(1).q)))", at("InvalidMessageObject", 25)},
      {"assert(x, message('c:I', text(p.q(1))))", at("InvalidMessageObject", 25)},
      {"assert(x, message('c:I', text(p, q)))", at("InvalidMessageObject", 25)},
      {"assert(x, message('c:I', text()))", at("InvalidMessageObject", 25)},
      {"assert(x, message('c:I', text(3)))", at("InvalidMessageObject", 25)},
      {"assert(x, message('c:I', text(internal_value_ref__(r, internal_value_ref_id_tail__(s)))))",
       at("InvalidMessageObject", 25)},
      {"assert(x, message('c:I', p))", at("InvalidMessageObject", 25)},
      {"assert(x, message('c:I', 3))", at("InvalidMessageObject", 25)},
      {"assert(x, message('c:I', 'a', p + q))", at("InvalidMessageObject", 30)},
      {"assert(x, Action = x, Warn = true)", at("InvalidNumberOfNamedArgsForAssert", 0)},
      {"assert(x, a.b = 1)", {"InvalidNamedArg", 0, 10, u"a.b"}},
      {"assert(x, f(1) = 2)", {"InvalidNamedArg", 0, 10, u"f(1)"}},
      {"assert(x, internal_value_ref__(a) = 1)", {"InvalidNamedArg", 0, 10, u"internal_value_ref__(a)"}},
      {"assert(x, Action = true)", at("InvalidValueForAssertAction", 19)},
      {"assert(x, Action = (false))", at("InvalidValueForAssertAction", 20)},
      {"assert(x, Warn = 1)", at("InvalidValueForWarn", 17)},
      {"assert(x, Warn = maybe)", at("InvalidValueForWarn", 17)},
      {"assert(x, Warn = 'true')", at("InvalidValueForWarn", 17)},
      {"assert(x, Level = 1)", at("InvalidAttributeForAssert", 10)},
      {"assert(x, warn = true)", at("InvalidAttributeForAssert", 10)},
      {"assert(x, Action := y)", at("NoColonEquals", 17)},
      // Arguments are built before any rule is tested; a faulty message
      // reports before a faulty named argument; an invalid message ID before
      // a faulty part.
      {"assert(:, internal_object_ref__())", at("InvalidObjectRefSyntax", 10)},
      {"assert(x, 3, Level = 1)", at("InvalidAssertMessage", 10)},
      {"assert(x, message('bad id', 3))", {"InvalidAssertErrorID", 0, 18, u"bad id"}},
  };
  // expect_diagnostic sets its own trace, and a fatal failure in it returns only from that call,
  // so the remaining rows still run.
  for (Case const& c : cases) expect_diagnostic(c.text, c.diagnostic);
}

}  // namespace
