/*
 * Parses every file of the suite's corpus and checks that together they hold each construct the
 * builder can read. One Seen value gathers what occurs: names of node and token codes and token
 * texts come from the parse trees, expression kinds and assertion forms from equation items built
 * one at a time in a file of their own. The test then lists the full set of codes, names, kinds
 * and forms, takes away what was seen and what the exemption arrays excuse, and expects nothing to
 * be left. A failure prints the names left over, so it tells which construct the generator has to
 * write.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <boost/variant/get.hpp>
#include <cstddef>
#include <memory>
#include <qdf/FileBuffer.hpp>
#include <qdf/FileName.hpp>
#include <set>
#include <string>
#include <string_view>
#include <tk/i18n.hpp>
#include <vector>
#include <veltrix/compiler/core/analysis/ExprTransformVisitor.hpp>
#include <veltrix/compiler/core/parser/ast/EqnAssertion.hpp>
#include <veltrix/compiler/core/parser/ast/EqnItem.hpp>
#include <veltrix/compiler/core/parser/ast/EquationBlock.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/ModelFile.hpp>
#include <veltrix/compiler/core/parser/parse/Parser.hpp>

#include "support/RoundTrip.hpp"
#include "support/SourceGenerator.hpp"

namespace {

using namespace veltrix::compiler::core;
using test_support::GeneratedFile;
using test_support::GeneratedPiece;

// Node codes the builder never reads: those no grammar rule leaves in a
// tree, those of statements that setup functions may not hold (try, global
// and persistent, command syntax, functions nested in them, which alone
// take outputs) and of files of statements, which the builder does not
// take. The other codes of the statement language occur in setup
// functions, whose printed text must read back too.
constexpr std::array<std::string_view, 19> nodes_not_built{"Id_or_keyword_1",
                                                           "EqnExprs",
                                                           "Equation",
                                                           "VLXFunctionEqnItem",
                                                           "VLXFunctionEqnExpr",
                                                           "VLXFunctionSections",
                                                           "OpenFcnDef",
                                                           "TryStmt",
                                                           "NoCatch",
                                                           "Catch",
                                                           "CatchE",
                                                           "Global",
                                                           "Persistent",
                                                           "IdSeq",
                                                           "CommandDual",
                                                           "DualParameters",
                                                           "Functions",
                                                           "FcnOneOutput",
                                                           "FcnManyOutputs"};

// Token codes that reach no tree of a file the builder takes: markers of
// the scanner and the driver, comments and continuations (which go to the
// listener), tokens of refused text, keywords the grammar's actions leave
// out of the tree, the deprecated throughs and equation, and the words of
// the statements setup functions may not hold.
constexpr std::array<std::string_view, 45> tokens_not_built{"FILE_LINE_COLUMN",
                                                            "EOI",
                                                            "SOI",
                                                            "STMTDO",
                                                            "EXPDO",
                                                            "ARRDO",
                                                            "OLDFUN",
                                                            "INVISIBLECOMMA",
                                                            "WHITE",
                                                            "COMMENT",
                                                            "BLOCK_COMMENT",
                                                            "CODEPAD_COMMENT",
                                                            "MARKUP_COMMENT",
                                                            "NBOK_COMMENT",
                                                            "DOTDOTDOT",
                                                            "BAD_NUMBER",
                                                            "UNTERM",
                                                            "UNTERM_STRING_LITERAL",
                                                            "INCOMPLETE_COMMENT",
                                                            "BAD_CHAR",
                                                            "BAD_DOTDOTDOT",
                                                            "INTERNAL_ERROR",
                                                            "DEEP_PAREN",
                                                            "EOLERR",
                                                            "SEMERR",
                                                            "NEGERR",
                                                            "DEEP_NEST",
                                                            "DEEP_STMT",
                                                            "DEEP_COM",
                                                            "CNE",
                                                            "QUEST",
                                                            "WHEN",
                                                            "ELSEWHEN",
                                                            "IN",
                                                            "ENTRY",
                                                            "EEND",
                                                            "THROUGHS",
                                                            "EQUATION",
                                                            "BANG",
                                                            "CATCH",
                                                            "TRY",
                                                            "GLOBAL",
                                                            "PERSISTENT",
                                                            "NESTED",
                                                            "DUAL"};

// Reserved names of the pseudo-calls and their parts.
constexpr std::array<std::string_view, 17> reserved_names{
    "concrete_value__",
    "internal_mrv_index__",
    "internal_transition_expr__",
    "internal_modechart_eqn_expr__",
    "internal_native_function_call__",
    "internal_numbra_function_call__",
    "internal_veltrix_function_call__",
    "internal_veltrix_local_function_call__",
    "internal_value_ref__",
    "internal_value_ref_id_tail__",
    "internal_value_ref_subs_tail__",
    "internal_object_ref__",
    "internal_full_path__",
    "internal_relative_path__",
    "message",
    "text",
    "assert",
};

// The text is copied into a shared, constant vector because the file buffer takes its units
// through a shared pointer. Only the parse tree comes back, which is what Seen::add reads; nothing
// is built here.
ParseTree parse(std::u16string const& name, std::u16string const& text) {
  auto const units = std::make_shared<std::vector<char16_t> const>(text.begin(), text.end());
  return Parser(qdf::FileBuffer<char16_t>(qdf::FileName(name), units)).parse();
}

// What the default corpus holds.
struct Seen {
  // Nodes and tokens hold code names in the spelling of NonTerminal::name and TokenId::toString,
  // the same spelling the exemption arrays must use.
  std::set<std::string> nodes;
  std::set<std::string> tokens;
  // The text of each terminal, ordinary identifiers and literals included; the reserved names are
  // later looked up among them.
  std::set<std::string> names;
  // Values of Expr::id(), compared with the indexes from 0 up to but not including
  // Expr::alternative_count.
  std::set<std::size_t> kinds;
  std::set<std::string> assertions;

  // Walks the tree with its own stack instead of recursion, so a deeply nested file does not use
  // up the call stack. The stack holds pointers into the tree, which therefore has to live until
  // the call returns. Children are visited last to first; the order does not matter because
  // everything goes into sets.
  void add(ParseTree const& root) {
    std::vector<ParseTree const*> pending{&root};
    while (!pending.empty()) {
      ParseTree const& tree = *pending.back();
      pending.pop_back();
      if (tree.type() != ParseTreeData::NONTERMINAL) {
        Token const& token = tree.token();
        // A code without a name gives null and is left out of the tokens, but the token's text is
        // still recorded below.
        if (char16_t const* name = TokenId::toString(token.code())) tokens.insert(tk::i18n::to_string(name));
        names.insert(tk::i18n::to_string(token.text().data()));
        continue;
      }
      if (char const* name = NonTerminal::name(tree.code())) nodes.insert(name);
      for (std::size_t i = 0; i < tree.count(); ++i) pending.push_back(&tree.child(i));
    }
  }
};

// Records the kind of every expression it passes.
class KindRecorder : public ExprTransformVisitor {
 public:
  // Keeps a reference, so the set must outlive the recorder; what it finds stays in the caller's
  // set.
  explicit KindRecorder(std::set<std::size_t>& kinds) : kinds_(kinds) {}
  using ExprTransformVisitor::process;
  // Notes the kind first, then leaves the rest to the base class and passes its result on. The
  // using declaration above keeps the base's other process overloads visible, which this override
  // would otherwise hide.
  Expr process(Expr const& expr) override {
    kinds_.insert(expr.id());
    return ExprTransformVisitor::process(expr);
  }

 private:
  std::set<std::size_t>& kinds_;
};

// The first item of the first equations section of a piece's file.
EqnItem const& first_item(ParsedFile const& file) {
  // The boost::get throws if the file holds something other than a ModelFile. The result refers
  // into `file`, so the caller must keep the built file alive while it uses the item.
  return boost::get<ModelFile>(file).model().declarativeSections().equationBlocks().at(0).eqnItem(0);
}

// These strings must match those assertion_forms inserts, letter for letter. The final check
// compares them by name, while suite_corpus compares only their number, so a form added on one
// side has to be added on the other.
constexpr std::array<std::string_view, 9> assertion_forms_all{
    "no message", "text", "ID and text", "message(...)", "message text part", "text(member)", "text(value reference)",
    "Action",     "Warn"};
constexpr std::size_t assertion_form_count = assertion_forms_all.size();

// The form of an assert item's message and action, by name.
std::set<std::string> assertion_forms(EqnAssertion const& assertion) {
  // One assertion can give several forms: message(...) with a text part and a member, plus a
  // concrete value as action, gives "message(...)", "message text part", "text(member)" and
  // "Warn".
  std::set<std::string> forms;
  // The cases follow the order of the alternatives in the message variant; reordering them there
  // means reordering them here.
  switch (assertion.message().which()) {
    case 0:
      forms.insert("no message");
      break;
    case 1:
      forms.insert("message(...)");
      for (EqnAssertion::MessageArgument const& argument :
           boost::get<EqnAssertion::MessageObject>(assertion.message()).arguments()) {
        // Indexed by the argument's alternative, so the three names must stay in the order of that
        // variant.
        char const* const parts[] = {"message text part", "text(member)", "text(value reference)"};
        forms.insert(parts[argument.which()]);
      }
      break;
    default:
      forms.insert(boost::get<EqnAssertion::PreformattedMessage>(assertion.message()).messageId().empty()
                       ? "text"
                       : "ID and text");
      break;
  }
  // The action is optional and adds no form when absent. A concrete value counts as "Warn", an
  // expression of another kind as "Action".
  if (assertion.action())
    forms.insert(assertion.action()->id() == Expr::index_of<ConcreteValueExpr> ? "Warn" : "Action");
  return forms;
}

// The corpus of the suite: its parse trees, and the items of its files
// built one by one until every expression kind and assertion form has
// occurred (building them all would take far longer).
Seen suite_corpus() {
  Seen s;
  // With the sanitizers this is 1000 / 10 = 100 files, and the same checks run on them, so every
  // construct has to occur within the first hundred.
  for (std::size_t index = 0; index < test_support::suite_corpus_count; ++index) {
    GeneratedFile const file = test_support::generated_file(test_support::default_corpus_seed, index);
    // Done for each file, even once all kinds and forms are found, since nodes, tokens and names
    // are gathered from the whole corpus.
    s.add(parse(file.name, file.text));
    for (GeneratedPiece const& piece : file.pieces) {
      if (piece.kind != GeneratedPiece::Kind::item) continue;
      // Leaves only the loop over pieces; later files are still parsed, but their items are no
      // longer built. Comparing sizes is enough because the sets hold no duplicates.
      if (s.kinds.size() == Expr::alternative_count && s.assertions.size() == assertion_form_count) break;
      ParsedFile const built = test_support::build_file(u"P.vlx", test_support::piece_file(piece));
      EqnItem const& item = first_item(built);
      if (item.id() == EqnItem::index_of<Expr>) {
        // The transformed expression is dropped; the call is made for the kinds it records on the
        // way.
        KindRecorder(s.kinds).process(item.get<Expr>());
      } else {
        std::set<std::string> const forms = assertion_forms(item.get<EqnAssertion>());
        s.assertions.insert(forms.begin(), forms.end());
      }
    }
  }
  return s;
}

// The names of `all` that are neither in `seen` nor in `exempt`.
template <std::size_t N>
std::vector<std::string> missing(std::vector<std::string> const& all, std::set<std::string> const& seen,
                                 std::array<std::string_view, N> const& exempt) {
  // The result keeps the order of `all`, so a failure message lists names in the order of their
  // codes. An empty `exempt` excuses nothing.
  std::vector<std::string> absent;
  for (std::string const& name : all)
    if (!seen.contains(name) && std::find(exempt.begin(), exempt.end(), name) == exempt.end()) absent.push_back(name);
  return absent;
}

// An empty list gives "", the value the checks expect; TRY and DUAL would give "TRY, DUAL".
std::string joined(std::vector<std::string> const& names) {
  std::string text;
  for (std::string const& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

// One test, so that the corpus is read once; each check names what is
// missing.
TEST(SourceGeneratorCoverage, EveryConstructTheBuilderReadsOccurs) {
  Seen const seen = suite_corpus();

  std::vector<std::string> nodes;
  // Counts up from 0 until a code has no name, so a new node code that continues the sequence is
  // checked without a change here.
  for (int code = 0; NonTerminal::name(static_cast<NonTerminal::Value>(code)) != nullptr; ++code)
    nodes.push_back(NonTerminal::name(static_cast<NonTerminal::Value>(code)));
  EXPECT_EQ(joined(missing(nodes, seen.nodes, nodes_not_built)), "") << "node codes";

  std::vector<std::string> tokens;
  // Both ends are included. A token code added between them is checked at once; one placed after
  // VALUE needs a new bound.
  for (int code = TokenId::FILE_LINE_COLUMN; code <= TokenId::VALUE; ++code)
    tokens.push_back(tk::i18n::to_string(TokenId::toString(static_cast<TokenId::Value>(code))));
  EXPECT_EQ(joined(missing(tokens, seen.tokens, tokens_not_built)), "") << "token codes";

  std::vector<std::string> const names(reserved_names.begin(), reserved_names.end());
  EXPECT_EQ(joined(missing(names, seen.names, std::array<std::string_view, 0>{})), "") << "reserved names";

  std::vector<std::string> kinds;
  // Kinds are reported as numbers: "4, 17" means that no built item held the expression
  // alternatives with those indexes. Like the other checks this one does not stop the test, so one
  // run shows all that is missing.
  for (std::size_t kind = 0; kind < Expr::alternative_count; ++kind)
    if (!seen.kinds.contains(kind)) kinds.push_back(std::to_string(kind));
  EXPECT_EQ(joined(kinds), "") << "expression kinds by index";

  std::vector<std::string> const forms(assertion_forms_all.begin(), assertion_forms_all.end());
  EXPECT_EQ(joined(missing(forms, seen.assertions, std::array<std::string_view, 0>{})), "") << "assertion forms";
}

}  // namespace
