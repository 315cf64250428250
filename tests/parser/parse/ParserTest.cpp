/*
 * Drives the parser in two ways: token by token through the record behind impl(), and as a whole
 * through parse(). The first way shows what listeners hear, which token stays current and who owns
 * the record after a move. The second shows that the outcome of a parse, tree or exception, is
 * kept and given again, and that an error is placed at the last token read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <qdf/AsciiString.hpp>
#include <qdf/FileName.hpp>
#include <qdf/LocationException.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>
#include <veltrix/compiler/core/parser/parse/MarkupListener.hpp>
#include <veltrix/compiler/core/parser/parse/Parser.hpp>
#include <veltrix/compiler/core/parser/parse/detail/ParserImpl.hpp>

namespace veltrix::compiler::core {
namespace {

Parser parser_over(std::string_view text, std::u16string_view file = u"m.vlx") {
  return Parser(qdf::AsciiString(text), qdf::FileName(file));
}

// Every token the record hands the driver, in order, up to the end of input.
std::vector<Token> drive_to_end(ParserImpl& record) {
  std::vector<Token> tokens;
  ParseTree value;
  while (record.nextToken(value) != TokenId::EOI) {
    // The value handed to the driver is a terminal tree over the token that has just become
    // current.
    EXPECT_EQ(compare(value, ParseTree(record.currentToken())), 0);
    tokens.push_back(record.currentToken());
  }
  return tokens;
}

std::vector<TokenId::Value> codes(std::vector<Token> const& tokens) {
  std::vector<TokenId::Value> result;
  for (Token const& token : tokens) result.push_back(token.code());
  return result;
}

TEST(Parser, TheTokenSourceHandsEveryTokenToTheListenerAndKeepsTheLast) {
  Parser parser = parser_over("x = 1 % note\n");
  std::vector<Token> heard;
  parser.tokenListener([&heard](Token const& token) { heard.push_back(token); });
  ParserImpl& record = *parser.impl();
  std::vector<Token> const driven = drive_to_end(record);

  std::vector<TokenId::Value> const expected{TokenId::ID, TokenId::EQUALS, TokenId::NUMBER, TokenId::EOL};
  EXPECT_EQ(codes(driven), expected);
  // The listener hears the end of input as well, while drive_to_end stops before storing it, hence
  // one more.
  ASSERT_EQ(heard.size(), driven.size() + 1);
  EXPECT_EQ(heard.back().code(), TokenId::EOI);
  EXPECT_EQ(record.currentToken(), heard.back());
  for (Token const& token : heard) EXPECT_EQ(token.location().fileName(), qdf::FileName(u"m.vlx"));
}

TEST(Parser, ALaterListenerReplacesTheFirstAndAnEmptyOneSilences) {
  Parser parser = parser_over("a b c");
  int first = 0;
  int second = 0;
  parser.tokenListener([&first](Token const&) { ++first; });
  // The first listener is replaced before anything is read, so it hears nothing. The second hears
  // a and is removed before b.
  parser.tokenListener([&second](Token const&) { ++second; });
  ParseTree value;
  parser.impl()->nextToken(value);
  parser.tokenListener(nullptr);
  parser.impl()->nextToken(value);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  // Without a listener the record still moves on to b.
  EXPECT_EQ(parser.impl()->currentToken().text().str(), u"b");
}

TEST(Parser, AThrowingListenerLeavesTheRecordAtItsToken) {
  Parser parser = parser_over("a b");
  parser.tokenListener([](Token const& token) {
    if (token.text().str() == u"b") throw std::runtime_error("stop");
  });
  ParseTree value;
  parser.impl()->nextToken(value);
  // The token becomes current before the listener is called, so the exception leaves the record at
  // b and not at a.
  EXPECT_THROW(parser.impl()->nextToken(value), std::runtime_error);
  EXPECT_EQ(parser.impl()->currentToken().text().str(), u"b");
}

class Comments : public MarkupListener {
 public:
  explicit Comments(std::shared_ptr<std::vector<std::u16string>> seen) : seen_(std::move(seen)) {}
  void notify(std::u16string const& text, qdf::LineColumn const&) override { seen_->push_back(text); }
  // The copy shares the vector through seen_, so what a clone hears still reaches the test.
  std::unique_ptr<MarkupListener> clone() const override { return std::make_unique<Comments>(*this); }

 private:
  std::shared_ptr<std::vector<std::u16string>> seen_;
};

TEST(Parser, CommentsGoToTheMarkupListenerAndNeverToTheTokenListener) {
  Parser parser = parser_over("x % note\ny");
  auto comments = std::make_shared<std::vector<std::u16string>>();
  parser.markupListener(Comments(comments));
  std::vector<TokenId::Value> heard;
  parser.tokenListener([&heard](Token const& token) { heard.push_back(token.code()); });
  drive_to_end(*parser.impl());
  EXPECT_EQ(*comments, std::vector<std::u16string>{u"% note"});
  // The comment ends before the line break, so the break is still a token of its own between the
  // two identifiers.
  EXPECT_EQ(heard, (std::vector<TokenId::Value>{TokenId::ID, TokenId::EOL, TokenId::ID, TokenId::EOI}));
}

TEST(Parser, MakeNodeKeepsExactlyTheGivenChildren) {
  // A default tree and an empty list: neither may be dropped or flattened, although they hold
  // nothing of the source.
  std::vector<ParseTree> const children{ParseTree(), ParseTree(NonTerminal::Stmts, {})};
  ParseTree const tree = ParserImpl::makeNode(NonTerminal::Model, children);
  EXPECT_TRUE(tree.isNonTerminalType(NonTerminal::Model));
  ASSERT_EQ(tree.count(), 2u);
  EXPECT_EQ(&tree.child(1).data(), &children[1].data());
}

TEST(Parser, AMovedParserHandsOverItsRecord) {
  Parser source = parser_over("x");
  // Taken before the move, so the address can show that the record itself changed hands and was
  // not rebuilt.
  ParserImpl* const record = source.impl();
  Parser target(std::move(source));
  EXPECT_EQ(target.impl(), record);
  EXPECT_EQ(source.impl(), nullptr);
  // A moved-from parser has no record left, and using it throws instead of following the null
  // pointer.
  EXPECT_THROW(source.parse(), std::logic_error);
  EXPECT_THROW(source.tokenListener(nullptr), std::logic_error);

  Parser assigned = parser_over("y");
  assigned = std::move(target);
  EXPECT_EQ(assigned.impl(), record);
  EXPECT_EQ(target.impl(), nullptr);
}

// Whatever the first parse of a text ends with, a second call gives the same
// answer without reading on.
TEST(Parser, ASecondParseAnswersAsTheFirst) {
  Parser parser = parser_over("x = = 1\n");
  int heard = 0;
  parser.tokenListener([&heard](Token const&) { ++heard; });
  std::exception_ptr first;
  try {
    parser.parse();
  } catch (...) {
    first = std::current_exception();
  }
  ASSERT_TRUE(first);
  int const heardInFirst = heard;
  try {
    parser.parse();
    // Without this a second parse that returned normally would pass unnoticed.
    ADD_FAILURE() << "the second parse succeeded";
  } catch (...) {
    // Exception pointers are equal when they refer to the same exception object, so the kept one
    // must be thrown again; a new one with the same message would not do.
    EXPECT_EQ(std::current_exception(), first);
  }
  // An unchanged count shows that the second call took no further token from the text.
  EXPECT_EQ(heard, heardInFirst);
}

TEST(ParserEndToEnd, ASecondParseReturnsTheTreeOfTheFirst) {
  Parser parser = parser_over("x = 1;\n");
  ParseTree const first = parser.parse();
  EXPECT_TRUE(first.isNonTerminalType(NonTerminal::FileGoal));
  ParseTree const second = parser.parse();
  // The same node, not just an equal tree: the result is kept by the parser and handed out as
  // another handle.
  EXPECT_EQ(&second.data(), &first.data());
}

TEST(ParserEndToEnd, TheListenerHearsAOneLineModelInSourceOrder) {
  Parser parser = parser_over("component m % note\nend\n");
  std::vector<Token> heard;
  parser.tokenListener([&heard](Token const& token) { heard.push_back(token); });
  ParseTree const tree = parser.parse();
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front().code(), TokenId::COMPONENT);
  EXPECT_EQ(heard.back().code(), TokenId::EOI);
  int eoi = 0;
  // Starts at 1 because each token is compared with the one before it. The first is known to be
  // COMPONENT, so no end of input is missed in the count.
  for (std::size_t i = 1; i < heard.size(); ++i) {
    EXPECT_EQ(qdf::compare(heard[i - 1].location(), heard[i].location()), 1);
    eoi += heard[i].code() == TokenId::EOI;
  }
  EXPECT_EQ(eoi, 1);

  struct FileNames : ParseTreeVisitor {
    // The model's absent base class is the default tree, which has no place.
    bool wants(TokenId::Value code) override { return code != TokenId::EMPTYTOKEN; }
    void visit(Token const& token) override { EXPECT_EQ(token.location().fileName(), qdf::FileName(u"m.vlx")); }
  } fileNames;
  tree.visit(fileNames);
}

TEST(ParserEndToEnd, ASyntaxErrorIsPlacedAtTheTokenTheListenerHeardLast) {
  Parser parser = parser_over("x = = 1\n");
  std::vector<Token> heard;
  parser.tokenListener([&heard](Token const& token) { heard.push_back(token); });
  try {
    parser.parse();
    ADD_FAILURE() << "no syntax error";
  } catch (qdf::LocationException const& error) {
    ASSERT_FALSE(heard.empty());
    // The parser must not read past the token it rejects, or the listener's last token and the
    // current one would lie behind the reported place.
    EXPECT_EQ(error.location(), heard.back().location());
    EXPECT_EQ(parser.impl()->currentToken(), heard.back());
  }
}

}  // namespace
}  // namespace veltrix::compiler::core
