/*
 * Feeds short texts to the Lexer and compares the tokens it returns, and the comments and
 * continuations it reports to a listener, with expected lists. Tokens and notifications are turned
 * into strings holding a position, so a failure shows the text and place at once. The lexer calls
 * the listener from inside next(), before it returns the token that follows the comment, and it
 * works on its own clone of the listener. The later tests cover that clone's lifetime, exceptions,
 * cut identifiers, bracket tracking and range checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <qdf/Exception.hpp>
#include <qdf/Message.hpp>
#include <qdf/Warning.hpp>
#include <stdexcept>
#include <string>
#include <vector>
#include <veltrix/compiler/core/parser/parse/Lexer.hpp>
#include <veltrix/compiler/core/parser/parse/detail/LineColumnGuard.hpp>

#include "parser/parse/TextHelpers.hpp"

namespace veltrix::compiler::core {
namespace {

using test_support::narrow;

// "ID x 0:0": a token's code, stored text and line:column, counted from 0.
std::string spell(Token const& t) {
  // The text is left out when the token stores none, so an equals sign gives "EQUALS 0:2" with no
  // gap for it.
  std::string out = narrow(TokenId::toString(t.code()));
  if (!t.text().empty()) out += ' ' + narrow(t.text().view());
  return out + ' ' + std::to_string(t.location().lineColumn().line()) + ':' +
         std::to_string(t.location().lineColumn().column());
}

// "'% note' 0:6": a notification's text (line ends as \n, NUL as \0) and
// position.
std::string spell(std::u16string const& text, qdf::LineColumn const& position) {
  std::string shown;
  for (char c : narrow(text)) shown += c == '\n' ? std::string("\\n") : c == 0 ? std::string("\\0") : std::string(1, c);
  return '\'' + shown + "' " + std::to_string(position.line()) + ':' + std::to_string(position.column());
}

// Writes every notification to a log it does not own; counts its clones and
// their destruction.
class RecordingListener : public MarkupListener {
 public:
  struct Counts {
    int clones = 0;
    int destroyed = 0;
  };

  // Without a counts argument each listener gets fresh counters; a test that wants to read them
  // after the listener is gone passes its own shared pointer.
  RecordingListener(std::vector<std::string>& log, std::shared_ptr<Counts> counts = std::make_shared<Counts>())
      : log_(&log), counts_(std::move(counts)) {}
  // A copy shares both the log and the counters, so what a clone hears ends up in the same log as
  // the original's notifications.
  RecordingListener(RecordingListener const&) = default;
  // Counts the original as well as its clones, so destroyed can exceed clones.
  ~RecordingListener() override { ++counts_->destroyed; }

  void notify(std::u16string const& text, qdf::LineColumn const& position) override {
    log_->push_back(spell(text, position));
  }
  std::unique_ptr<MarkupListener> clone() const override {
    ++counts_->clones;
    return std::make_unique<RecordingListener>(*this);
  }

  Counts const& counts() const { return *counts_; }

 private:
  // Not owned: the log must outlive every clone, including the one held by a lexer.
  std::vector<std::string>* log_;
  std::shared_ptr<Counts> counts_;
};

// Copies the text into a shared vector, so the argument may be a temporary.
Lexer::Buffer buffer(std::u16string const& text, std::u16string_view name = u"") {
  return Lexer::Buffer(qdf::FileName(name), std::make_shared<std::vector<char16_t> const>(text.begin(), text.end()));
}

// The tokens up to and including the first EOI.
std::vector<std::string> tokens_of(Lexer& lexer) {
  // Ends only when the lexer delivers EOI, and includes it in the list. The lexer can still be
  // read afterwards.
  std::vector<std::string> out;
  for (;;) {
    Token const t = lexer.next();
    out.push_back(spell(t));
    if (t.code() == TokenId::EOI) return out;
  }
}

struct Lexed {
  std::vector<std::string> tokens;
  std::vector<std::string> markup;
};

Lexed lex(std::u16string const& text) {
  // Declared before the lexer, because the lexer's listener clone keeps a pointer to the markup
  // list in it.
  Lexed result;
  Lexer lexer(buffer(text));
  lexer.markupListener(RecordingListener(result.markup));
  result.tokens = tokens_of(lexer);
  return result;
}

TEST(Lexer, TokensAndMarkupWithTheirPositions) {
  struct Case {
    std::u16string text;
    std::vector<std::string> tokens;
    std::vector<std::string> markup;
  };
  for (auto const& c : std::vector<Case>{
           {u"x = 1 % note\n", {"ID x 0:0", "EQUALS 0:2", "NUMBER 1 0:4", "EOL 0:12", "EOI 1:0"}, {"'% note' 0:6"}},
           // A continuation, its comment and its line end are one piece.
           {u"a = b + ...  % more\n c",
            {"ID a 0:0", "EQUALS 0:2", "ID b 0:4", "PLUS 0:6", "ID c 1:1", "EOI 1:2"},
            {"'...  % more\\n' 0:8"}},
           {u"a + ...\nb", {"ID a 0:0", "PLUS 0:2", "ID b 1:0", "EOI 1:1"}, {"'...\\n' 0:4"}},
           {u"a ...", {"ID a 0:0", "EOI 0:5"}, {"'...' 0:2"}},
           // A code-pad line without its line end; block-comment lines with theirs.
           {u"%% cell\nx\n%{\nblock\n%}\ny",
            {"EOL 0:7", "ID x 1:0", "EOL 1:1", "ID y 5:0", "EOI 5:1"},
            {"'%% cell' 0:0", "'%{\\n' 2:0", "'block\\n' 3:0", "'%}\\n' 4:0"}},
           {u"%# pragma\nx", {"EOL 0:9", "ID x 1:0", "EOI 1:1"}, {"'%# pragma' 0:0"}},
           {u"", {"EOI 0:0"}, {}},
           {u"x\r\ny", {"ID x 0:0", "EOL 0:1", "ID y 1:0", "EOI 1:1"}, {}},
           // Keywords keep their text; a function keyword is one token code.
           {u"function y = f(x)\nend",
            {"FUNCTION_TOKEN function 0:0", "ID y 0:9", "EQUALS 0:11", "ID f 0:13", "LP 0:14", "ID x 0:15", "RP 0:16",
             "EOL 0:17", "END end 1:0", "EOI 1:3"},
            {}},
           // Error tokens pass on to the parser.
           {u"f(a,\n b)",
            {"ID f 0:0", "LP 0:1", "ID a 0:2", "COMMA 0:3", "EOLERR 0:4", "EOL 0:4", "ID b 1:1", "RP 1:2", "EOI 1:3"},
            {}},
           {u"s = 'open", {"ID s 0:0", "EQUALS 0:2", "UNTERM 0:4", "EOI 0:9"}, {}},
           {u"a $ b\u00e9", {"ID a 0:0", "BAD_CHAR 0:2", "ID b 0:4", "BAD_CHAR 0:5", "EOI 0:6"}, {}},
           // A reserved word inside brackets: its marker is markup of no text.
           {u"f(if)", {"ID f 0:0", "LP 0:1", "IF if 0:2", "RP 0:4", "EOI 0:5"}, {"'' 0:2"}},
           // "pre" reaches the parser, which reports it where it stands.
           {u"pre(x)", {"INTERNAL_ERROR 0:0", "LP 0:3", "ID x 0:4", "RP 0:5", "EOI 0:6"}, {}},
           {u"value = 1", {"VALUE 0:0", "EQUALS 0:6", "NUMBER 1 0:8", "EOI 0:9"}, {}},
           {u"values = 1", {"ID values 0:0", "EQUALS 0:7", "NUMBER 1 0:9", "EOI 0:10"}, {}},
           {u"a.value", {"ID a 0:0", "DOT 0:1", "VALUE 0:2", "EOI 0:7"}, {}},
       }) {
    Lexed const lexed = lex(c.text);
    EXPECT_EQ(lexed.tokens, c.tokens) << narrow(c.text);
    EXPECT_EQ(lexed.markup, c.markup) << narrow(c.text);
  }
}

// The explicit length 11 in the second case keeps the closing NUL, which a string built from the
// literal alone would lose.
TEST(Lexer, EndInsideABlockCommentGivesOneIncompleteComment) {
  struct Case {
    std::u16string text;
    std::vector<std::string> tokens;  // read on past the first EOI
    std::vector<std::string> markup;
  };
  for (auto const& c : std::vector<Case>{
           {u"x\n%{\nopen\n",
            {"ID x 0:0", "EOL 0:1", "INCOMPLETE_COMMENT 3:0", "EOI 3:0", "EOI 3:0", "EOI 3:0"},
            {"'%{\\n' 1:0", "'open\\n' 2:0"}},
           // A NUL ending the text is a comment line of its own there, and
           // the end of the input lies before it.
           {std::u16string(u"x\n%{\nopen\n\0", 11),
            {"ID x 0:0", "EOL 0:1", "INCOMPLETE_COMMENT 3:1", "EOI 3:0", "EOI 3:0", "EOI 3:0"},
            {"'%{\\n' 1:0", "'open\\n' 2:0", "'\\0' 3:0"}},
       }) {
    std::vector<std::string> markup;
    Lexer lexer(buffer(c.text));
    lexer.markupListener(RecordingListener(markup));
    std::vector<std::string> tokens = tokens_of(lexer);
    // Reading past the end must keep giving EOI at the same position, and must not report the
    // incomplete comment a second time.
    for (int i = 0; i < 2; ++i) tokens.push_back(spell(lexer.next()));
    EXPECT_EQ(tokens, c.tokens) << c.text.size();
    EXPECT_EQ(markup, c.markup) << c.text.size();
  }
}

TEST(Lexer, WithoutListenerCommentsAreSkippedAndPositionsStay) {
  std::u16string const text = u"a % one\n%{\nb\n%}\nc + ... two\n d";
  Lexer lexer(buffer(text));
  // The same text lexed with a listener serves as the expected value, so attaching one must not
  // change any token or position.
  EXPECT_EQ(tokens_of(lexer), lex(text).tokens);
}

TEST(Lexer, KeepsItsOwnCloneOfTheListener) {
  std::vector<std::string> first_log;
  std::vector<std::string> second_log;
  auto const first_counts = std::make_shared<RecordingListener::Counts>();
  auto const second_counts = std::make_shared<RecordingListener::Counts>();
  Lexer lexer(buffer(u"% one\n% two\n"));
  {
    // The inner scope destroys the caller's listener before the first token is read.
    RecordingListener const first(first_log, first_counts);
    lexer.markupListener(first);
  }
  // The caller's listener is gone; its clone still hears.
  EXPECT_EQ(first_counts->clones, 1);
  // This one destruction is the original's; the clone is still held by the lexer.
  EXPECT_EQ(first_counts->destroyed, 1);
  EXPECT_EQ(spell(lexer.next()), "EOL 0:5");
  EXPECT_EQ(first_log, (std::vector<std::string>{"'% one' 0:0"}));

  // A second listener replaces the clone of the first, which is destroyed.
  lexer.markupListener(RecordingListener(second_log, second_counts));
  // One for the original and one for the lexer's clone.
  EXPECT_EQ(first_counts->destroyed, 2);
  EXPECT_EQ(spell(lexer.next()), "EOL 1:5");
  // The first log must not grow once its listener has been replaced.
  EXPECT_EQ(first_log.size(), 1u);
  EXPECT_EQ(second_log, (std::vector<std::string>{"'% two' 1:0"}));
}

TEST(Lexer, ListenerExceptionsReachTheCaller) {
  struct Refusing : MarkupListener {
    void notify(std::u16string const&, qdf::LineColumn const&) override { throw std::runtime_error("no"); }
    std::unique_ptr<MarkupListener> clone() const override { return std::make_unique<Refusing>(); }
  };
  Lexer lexer(buffer(u"x % c\ny"));
  lexer.markupListener(Refusing());
  // The first call stops at the identifier and does not reach the comment; the second call does,
  // and the listener's exception leaves next() unchanged.
  EXPECT_EQ(spell(lexer.next()), "ID x 0:0");
  EXPECT_THROW(lexer.next(), std::runtime_error);
}

TEST(Lexer, CutsALongIdentifierWithOneWarningAndKeepsLaterPositions) {
  std::vector<qdf::Message> warnings;
  // Must be in place before the identifier is read, since the warning is issued during lexing.
  qdf::Warning::ScopedHandler capture([&warnings](qdf::Message const& m) { warnings.push_back(m); });
  std::u16string const name(70, u'n');
  Lexer lexer(buffer(u"  " + name + u" = 1", u"m.vlx"));
  Token const id = lexer.next();
  // Of the 70 characters 63 are kept. The name starts at column 2, so the token's range ends at 2
  // + 63 = 65, while scanning goes on behind the full name: it ends at 72, a space follows, and
  // the equals sign is at 73.
  EXPECT_EQ(id.text().str(), name.substr(0, 63));
  EXPECT_EQ(id.range(), qdf::Range(id.location(), qdf::Location(id.location().fileName(), qdf::LineColumn(0, 65))));
  EXPECT_EQ(spell(lexer.next()), "EQUALS 0:73");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].id(), "quadrel:veltrix:compiler:core:lex:warnings:MaxNameLengthExceeded");
  // The message counts lines and columns from 1, so position 0:2 is written as 1:3. Its second
  // argument is the full name, not the cut one.
  EXPECT_EQ(warnings[0].arguments()[0], catalog_core::MsgArgument(std::u16string(u"m.vlx:1:3")));
  EXPECT_EQ(warnings[0].arguments()[1], catalog_core::MsgArgument(name));
}

TEST(Lexer, TracksOpenBrackets) {
  Lexer lexer(buffer(u"f(a[1] + g(2))"));
  std::vector<bool> open;
  // Sampled after each token. The first closing parenthesis ends only the call of g, so the state
  // stays true until the last one closes the outer call.
  for (Token t = lexer.next(); t.code() != TokenId::EOI; t = lexer.next()) open.push_back(lexer.areParensUnbalanced());
  EXPECT_EQ(open, (std::vector<bool>{false, true, true, true, true, true, true, true, true, true, true, false}));
}

TEST(Lexer, AsciiTextCarriesTheFileName) {
  Lexer lexer(qdf::AsciiString("x = 1"), qdf::FileName(u"m.vlx"));
  EXPECT_EQ(lexer.fileName(), qdf::FileName(u"m.vlx"));
  // The loop has no condition of its own, so the EOI token is checked too before the break.
  for (Token t = lexer.next();; t = lexer.next()) {
    EXPECT_EQ(t.location().fileName(), qdf::FileName(u"m.vlx"));
    if (t.code() == TokenId::EOI) break;
  }
}

TEST(Lexer, ReadsItsTextAfterTheCallerDroppedTheBuffer) {
  auto text = std::make_shared<std::vector<char16_t>>(std::initializer_list<char16_t>{u'a', u' ', u'b'});
  Lexer lexer(Lexer::Buffer(qdf::FileName(), text));
  // Gives up the caller's reference before anything is read, so the lexer has to keep the text
  // alive itself.
  text.reset();
  EXPECT_EQ(tokens_of(lexer), (std::vector<std::string>{"ID a 0:0", "ID b 0:2", "EOI 0:3"}));
}

TEST(Lexer, MarkupNotifyChecksItsStretch) {
  std::vector<std::string> markup;
  Lexer lexer(buffer(u"ab\ncd"));
  // Without a listener nothing is read.
  lexer.markupNotify(100, 5);
  lexer.markupListener(RecordingListener(markup));
  // Arguments are an offset and a length in a text of 5 characters. Offset 3 with length 2 is
  // "cd", and an empty stretch at the very end, 5, is allowed. Offset 4 with length 2 would end at
  // 6, and offset 6 starts beyond the end, so both throw.
  lexer.markupNotify(3, 2);
  lexer.markupNotify(5, 0);
  EXPECT_EQ(markup, (std::vector<std::string>{"'cd' 1:0", "'' 1:2"}));
  EXPECT_THROW(lexer.markupNotify(4, 2), std::out_of_range);
  EXPECT_THROW(lexer.markupNotify(6, 0), std::out_of_range);
}

// The position is passed as a callable so that a failure while building it happens inside
// line_column_in, which reports it as a MessageException naming the file. A position within the
// limits comes back as it is.
TEST(Lexer, PositionBeyondLineColumnIsLineColumnTooLarge) {
  try {
    detail::line_column_in(qdf::FileName(u"big.vlx"),
                           []() -> qdf::LineColumn { return qdf::LineColumn(qdf::LineColumn::max_value + 1, 0); });
    FAIL() << "no exception";
  } catch (qdf::MessageException const& e) {
    EXPECT_EQ(e.message().id(), "quadrel:veltrix:compiler:core:parse:LineColumnTooLarge");
    EXPECT_EQ(e.message().arguments(),
              std::vector<catalog_core::MsgArgument>{catalog_core::MsgArgument(std::u16string(u"big.vlx"))});
  }
  EXPECT_EQ(detail::line_column_in(qdf::FileName(), [] { return qdf::LineColumn(1, 2); }), qdf::LineColumn(1, 2));
}

}  // namespace
}  // namespace veltrix::compiler::core
