/*
 * Prints equation, entry, branch and connection blocks, and the statements in them, and compares
 * the text with exact expected forms. One table feeds two tests: the first compares strings, the
 * second wraps each form that allows it in a small component and expects the parser to raise no
 * complaint. A row's ReadBack value decides the wrapping, so a new row needs the right one. The
 * last test covers stream output, which is narrow text instead of UTF-16.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <tk/i18n.hpp>
#include <vector>
#include <veltrix/compiler/core/parser/ast/BranchBlock.hpp>
#include <veltrix/compiler/core/parser/ast/ConnectionBlock.hpp>
#include <veltrix/compiler/core/parser/ast/EntryBlock.hpp>
#include <veltrix/compiler/core/parser/ast/EquationBlock.hpp>
#include <veltrix/compiler/core/parser/ast/ToStringContext.hpp>

#include "BlockHelpers.hpp"
#include "PrintHelpers.hpp"

namespace ast_test {
namespace {

// The record-form blocks and statements are handles of one pointer.
static_assert(sizeof(EquationBlock) == sizeof(void*) && sizeof(Through) == sizeof(void*) &&
              sizeof(BranchBlock) == sizeof(void*) && sizeof(Connection) == sizeof(void*) &&
              sizeof(ConnectionBlock) == sizeof(void*));

// How a printed form is read back inside a model: not at all (the builder
// makes no such form there), as the block it is, or as the one statement
// of a block.
enum class ReadBack { no, block, branchStatement, connectStatement };

// The text is printed while the table is being built, so both tests work on finished strings. The
// what field names the row when a check fails.
struct PrintedCase {
  char const* what;
  std::u16string text;
  std::u16string expected;
  ReadBack readBack;
};

// Every identifier x as m.x.
ToStringContext mapping() {
  // The prefix goes on the leading identifier of a dotted name: a.p becomes m.a.p, and the port p
  // stays as it is.
  ToStringContext c;
  c.mapIdentifierFcn([](qdf::NbId const& id) { return qdf::NbIdPath({qdf::NbId("m"), id}); });
  return c;
}

// Statements, not right values, four blanks deep.
ToStringContext statement_context() {
  // Both settings matter to the statement rows: the expected texts start with four blanks, which
  // the rows printed with the plain context lack.
  ToStringContext c;
  c.asRValue(false);
  c.indent(Indentation{4});
  return c;
}

// The second end is a default ThroughLeaf, which prints as *, the same text as an explicit star().
Through a_p_to_star() { return Through(through_variable("i"), member("a", "p"), ThroughLeaf(), qdf::Location()); }

Connection connect(ConnectionFirstArg const& first, std::vector<ConnectionArg> const& others) {
  return Connection(first, others, qdf::Location());
}

std::vector<PrintedCase> printed_cases() {
  using enum ReadBack;
  ToStringContext const plain;
  // In the block rows, content sits at indent plus step: string(2, 2) puts the header at 2 and
  // statements at 4. An equations header without attributes keeps a blank after the keyword,
  // unlike branches and connections. Statement rows expect no semicolon, since the enclosing block
  // adds it. The variable argument row compares just its first four characters, so it checks the
  // indent and nothing after it.
  return {
      {"empty equations", EquationBlock({}, {}, at(1, 0)).string(0, 2), u"equations \nend", block},
      {"equations with attributes",
       EquationBlock({equation("x", "1")}, {pair("a", "1"), pair("b", "2")}, qdf::Location()).string(0, 2),
       u"equations (a = 1, b = 2)\n  x == 1;\nend", block},
      {"indented equations", EquationBlock({equation("x", "1"), assertion("y")}, {}, qdf::Location()).string(2, 2),
       u"  equations \n    x == 1;\n    assert(y > 0);\n  end", block},
      {"entry", EntryBlock({pair("x", "1")}, qdf::Range()).string(2, 2), u"  entry\n    x = 1;\n  end", no},
      {"empty entry", EntryBlock({}, qdf::Range()).string(0, 2), u"entry\nend", no},

      {"through", a_p_to_star().string(plain), u"i : a.p -> *", branchStatement},
      {"value-reference end", Through(through_variable("i"), valueRef("r"), star(), qdf::Location()).string(plain),
       u"i : internal_value_ref__(r) -> *", branchStatement},
      {"through, mapped",
       Through(through_variable("i"), member("a", "p"), member("b", "q"), qdf::Location()).string(mapping()),
       u"m.i : m.a.p -> m.b.q", no},
      {"branches", BranchBlock({a_p_to_star()}, qdf::Location()).string(2, 2), u"  branches\n    i : a.p -> *;\n  end",
       block},
      {"empty branches", BranchBlock({}, qdf::Location()).string(0, 2), u"branches\nend", block},

      {"connection", connect(Expr(member("a", "p")), {member("b", "p")}).string(plain), u"connect(a.p,b.p)",
       connectStatement},
      {"three arguments", connect(Expr(member("a", "p")), {member("b", "p"), member("c", "p")}).string(plain),
       u"connect(a.p,b.p,c.p)", connectStatement},
      {"star first", connect(star(), {member("c", "p")}).string(plain), u"connect(*,c.p)", connectStatement},
      {"object reference", connect(Expr(member("a", "p")), {objectRef("o")}).string(plain),
       u"connect(a.p,internal_object_ref__(o))", connectStatement},
      {"connection, mapped", connect(Expr(member("a", "p")), {star(), member("b", "p")}).string(mapping()),
       u"connect(m.a.p,*,m.b.p)", no},
      {"star argument as a statement", to_string(ConnectionArg(), statement_context()), u"    *", no},
      {"variable argument as a statement", to_string(ConnectionArg(member("a", "p")), statement_context()).substr(0, 4),
       u"    ", no},
      {"star first argument as a statement", to_string(ConnectionFirstArg(star()), statement_context()), u"    *", no},
      {"empty connections", ConnectionBlock({}, qdf::Location()).string(2, 2), u"  connections\n  end", block},
      {"connections",
       ConnectionBlock({connect(Expr(member("a", "p")), {member("b", "p")}), connect(star(), {member("c", "p")})},
                       qdf::Location())
           .string(0, 3),
       u"connections\n   connect(a.p,b.p);\n   connect(*,c.p);\nend", block},
  };
}

// A failed row does not stop the loop, so one run reports each wrong form.
TEST(BlockText, PrintedForms) {
  for (PrintedCase const& c : printed_cases()) EXPECT_EQ(c.text, c.expected) << c.what;
}

TEST(BlockText, PrintedFormsParseBack) {
  for (PrintedCase const& c : printed_cases()) {
    std::u16string block;
    switch (c.readBack) {
      case ReadBack::no:
        // Moves on to the next row of the loop, not just out of the switch.
        continue;
      case ReadBack::block:
        block = c.text;
        break;
      case ReadBack::branchStatement:
        // Adds what the bare statement lacks, so i : a.p -> * becomes a branches block with the
        // line i : a.p -> *; in it.
        block = u"branches\n  " + c.text + u";\nend";
        break;
      case ReadBack::connectStatement:
        block = u"connections\n  " + c.text + u";\nend";
        break;
    }
    // The block needs a component around it to be a complete file. The form may itself be
    // indented, as in the rows printed with indent 2.
    std::u16string const model = u"component M\n" + block + u"\nend\n";
    // An empty complaint means the text was accepted. The parsed result is not compared with the
    // original block, so this shows valid syntax, not equal content.
    EXPECT_EQ(file_complaint(tk::i18n::to_string(model)), "") << c.what << '\n' << tk::i18n::to_string(model);
  }
}

// Text outside ASCII shows that the stream gets UTF-8.
TEST(BlockText, StreamsWriteUtf8) {
  // The character U+00E9 is one UTF-16 unit but two bytes in UTF-8, c3 a9, so a stream that
  // narrowed units one by one would give different output.
  Expr const text = CharacterVectorLiteral(u"\u00e9", qdf::Range());
  Variable const subscripted(ident("p"), IdSubsPath(), Arguments({Subscript(text)}, {}, qdf::Range()), qdf::Range());
  std::ostringstream out;
  // Covers both argument types, each with an expression and with a star; the default ConnectionArg
  // is the star as well.
  out << ConnectionArg(subscripted) << ' ' << ConnectionFirstArg(text) << ' ' << ConnectionArg() << ' '
      << ConnectionFirstArg(star());
  // The quote after \xa9 ends the escape. A hexadecimal digit placed there would be read as part
  // of it.
  EXPECT_EQ(out.str(), "p('\xc3\xa9') '\xc3\xa9' * *");
}

}  // namespace
}  // namespace ast_test
