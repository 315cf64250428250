/*
 * Checks that calling an operation on the wrong kind of tree node ends the process with a message
 * naming the kind of node and the function that stopped. The cases hold the misuse as a callable,
 * and stop_pattern turns the expected message into a regular expression for the death test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <veltrix/compiler/core/parser/parse/ParseTree.hpp>

#include "parser/parse/TreeHelpers.hpp"

namespace veltrix::compiler::core {
namespace {

using test_support::id;
using test_support::node;

// The stop's text and the signature of the function that stopped, taken
// literally.
std::string stop_pattern(std::string const& text, std::string const& signature) {
  std::string pattern = "fatal: " + text + "\n.*in ";
  for (char c : signature) {
    // Escapes what a regular expression would read as an operator: "token() const" becomes
    // "token\(\) const".
    if (std::string_view(".[]{}()\\*+?^$|").find(c) != std::string_view::npos) pattern += '\\';
    pattern += c;
  }
  return pattern + "\n";
}

TEST(ParseTreeDeathTest, OperationsOfTheOtherNodeKindStopTheProcess) {
  ParseTree const terminal = id(u"x");
  ParseTree const nonterminal = node(NonTerminal::Add, {terminal});
  struct Case {
    std::function<void()> misuse;
    char const* text;
    char const* signature;
  };
  // Rolling a terminal is reported under code(), not roll(), because the roll stops when it asks
  // the node for its code.
  Case const cases[] = {
      {[&] { nonterminal.token(); }, "non-terminal",
       "virtual const veltrix::compiler::core::Token& veltrix::compiler::core::NonTerminalData::token() const"},
      {[&] { terminal.code(); }, "terminal",
       "virtual veltrix::compiler::core::NonTerminal::Value veltrix::compiler::core::TerminalData::code() const"},
      {[&] { terminal.count(); }, "terminal", "virtual size_t veltrix::compiler::core::TerminalData::count() const"},
      {[&] { terminal.child(0); }, "terminal",
       "virtual const veltrix::compiler::core::ParseTree& veltrix::compiler::core::TerminalData::child(size_t) const"},
      {[&] { terminal.trim(1); }, "terminal",
       "virtual veltrix::compiler::core::ParseTree veltrix::compiler::core::TerminalData::trim(size_t) const"},
      {[&] { terminal.roll(); }, "terminal",
       "virtual veltrix::compiler::core::NonTerminal::Value veltrix::compiler::core::TerminalData::code() const"},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.signature);
    // The misuse runs in a child process, so the loop survives it and reaches the next case.
    EXPECT_DEATH(c.misuse(), stop_pattern(c.text, c.signature));
  }
}

}  // namespace
}  // namespace veltrix::compiler::core
