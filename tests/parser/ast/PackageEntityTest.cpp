/*
 * Checks how model files, function files and directories print, parse back, accept visitors and
 * compare for equivalence. Most entities are made by parsing short source texts and building them
 * with a chosen FileSource; a modechart is put together by hand so that one range can be varied.
 * Printed text is compared literally, between differently ordered inputs, and by giving it to the
 * parser again. The equivalence table then lists which differences count, and asks each question
 * in both directions.
 */
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>
#include <qdf/AsciiString.hpp>
#include <qdf/FileName.hpp>
#include <qdf/Warning.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tk/i18n.hpp>
#include <vector>
#include <veltrix/compiler/core/parser/ast/Directory.hpp>
#include <veltrix/compiler/core/parser/ast/EntryBlock.hpp>
#include <veltrix/compiler/core/parser/ast/Mode.hpp>
#include <veltrix/compiler/core/parser/ast/Modechart.hpp>
#include <veltrix/compiler/core/parser/ast/ModechartBlock.hpp>
#include <veltrix/compiler/core/parser/ast/ModechartDeclaration.hpp>
#include <veltrix/compiler/core/parser/ast/ModelFile.hpp>
#include <veltrix/compiler/core/parser/ast/ModesSection.hpp>
#include <veltrix/compiler/core/parser/ast/VLXFunctionFile.hpp>

#include "parser/ast/build/BuildHelpers.hpp"

namespace {

using namespace build_test;
using Entity = boost::shared_ptr<PackageEntity>;

// The file `text` (UTF-8) parsed as `file` and built with `source`.
Entity model_file(std::string_view text, std::u16string const& file = u"R.vlx", FileSource source = FileSource::open) {
  // The file name goes to the parser and the source to the builder, so a test can vary either one
  // while the text stays the same.
  return boost::make_shared<ModelFile>(plain_builder().buildModelFile(parse_file(text, file), source));
}

// That file with the local functions of its build with `localSource`.
Entity model_file_with_locals(std::string_view text, FileSource source, FileSource localSource) {
  // The text is parsed and built twice. The model and the imports come from the first build and
  // the local functions from the second, so the two sources can differ inside one file.
  ModelFile const file = plain_builder().buildModelFile(parse_file(text, u"R.vlx"), source);
  ModelFile const locals = plain_builder().buildModelFile(parse_file(text, u"R.vlx"), localSource);
  return boost::make_shared<ModelFile>(file.model(), file.importStmts(), locals.localVLXFunctions());
}

Entity function_file(std::string_view text, std::u16string const& file = u"f.vlx",
                     FileSource source = FileSource::open) {
  // As with model files, the name and the source are set apart from the text; the default name
  // f.vlx matches the function f in function_f.
  return boost::make_shared<VLXFunctionFile>(plain_builder().buildVLXFunctionFile(parse_file(text, file), source));
}

Entity directory(std::u16string const& name, std::vector<Entity> const& entries) {
  return boost::make_shared<Directory>(name, entries);
}

constexpr char const* imported_r = "import a.b;\ncomponent R\nend\n";
constexpr char const* plain_r = "component R\nend\n";
constexpr char const* function_f = "function y = f(x)\n  definitions\n    y = x\n  end\nend\n";
// This text and the next hold the same two functions in opposite order, for the tests that the
// order in the source has no effect.
constexpr char const* helpers_z_then_a =
    "component R\nend\n"
    "function y = zeta(x)\n  definitions\n    y = x\n  end\nend\n"
    "function y = alpha(x)\n  definitions\n    y = x\n  end\nend\n";
constexpr char const* helpers_a_then_z =
    "component R\nend\n"
    "function y = alpha(x)\n  definitions\n    y = x\n  end\nend\n"
    "function y = zeta(x)\n  definitions\n    y = x\n  end\nend\n";

// The indent is the number of spaces before the outermost lines, and the step is what each level
// of nesting adds: at indent 0 and step 2, a file in a directory starts two spaces in.
std::string text_of(PackageEntity const& entity, unsigned long indent = 0, unsigned long step = 2) {
  return tk::i18n::to_string(entity.string(indent, step));
}

TEST(PackageEntityText, FilesAndDirectoriesPrintTheirLayout) {
  struct Case {
    Entity entity;
    unsigned long indent;
    std::string text;
  };
  // The trailing blanks and newlines are part of the expected text. A file ends in "end \n\n", and
  // a directory prints its name and a blank line, then its entry one step deeper, then one more
  // newline.
  std::vector<Case> const cases{
      {model_file(imported_r), 0, "% R.vlx\nimport a.b;\ncomponent R\nend \n\n"},
      {model_file(plain_r), 0, "% R.vlx\ncomponent R\nend \n\n"},
      {model_file(plain_r), 2, "  % R.vlx\n  component R\n  end \n\n"},
      {directory(u"pkg", {model_file(imported_r)}), 0, "pkg\n\n  % R.vlx\n  import a.b;\n  component R\n  end \n\n\n"},
      {directory(u"pkg", {}), 0, "pkg\n\n"},
  };
  for (Case const& c : cases) EXPECT_EQ(text_of(*c.entity, c.indent), c.text);
}

TEST(PackageEntityText, NamesComeFromTheContentOfFiles) {
  EXPECT_EQ(model_file(plain_r)->name(), u"R.vlx");
  EXPECT_EQ(function_file(function_f)->name(), u"f.vlx");
  EXPECT_EQ(directory(u"pkg", {})->name(), u"pkg");
  EXPECT_EQ(dynamic_cast<Directory const&>(*directory(u"pkg", {model_file(plain_r)})).numberEntities(), 1u);
}

TEST(PackageEntityText, LocalFunctionsPrintInNameOrderWhateverTheirInsertion) {
  // Both texts are built from source first, so this covers the whole way from parsing to printing.
  std::string const text = text_of(*model_file(helpers_z_then_a));
  EXPECT_EQ(text, text_of(*model_file(helpers_a_then_z)));
  ASSERT_NE(text.find("alpha"), std::string::npos);
  EXPECT_LT(text.find("alpha"), text.find("zeta"));

  // The same whatever order the map was filled in.
  Entity const built = model_file(helpers_z_then_a);
  auto const& file = dynamic_cast<ModelFile const&>(*built);
  // The iteration order of an unordered map is unspecified and can depend on the order of
  // insertion, so one map is filled forwards and the other backwards from the same entries.
  boost::unordered_map<qdf::NbId, VLXFunction> forward, backward;
  for (auto const& entry : file.localVLXFunctions()) forward.insert(entry);
  // The map's iterators only go forward, so its entries are copied to a vector that can be walked
  // in reverse. Their keys are const, which rules out assigning or sorting them in place.
  std::vector<std::pair<qdf::NbId const, VLXFunction>> entries(file.localVLXFunctions().begin(),
                                                               file.localVLXFunctions().end());
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) backward.insert(*it);
  // Both files have the same model and no imports, so the order in which their maps were filled is
  // all that could make the texts differ.
  EXPECT_EQ(ModelFile(file.model(), {}, forward).string(0, 2), ModelFile(file.model(), {}, backward).string(0, 2));
}

TEST(PackageEntityText, TheStreamWritesTheNarrowFileText) {
  for (Entity const& entity :
       {model_file(imported_r), function_file(function_f), directory(u"pkg", {model_file(helpers_a_then_z)})}) {
    std::ostringstream out;
    // The stream operator takes no indent or step; its output must equal string(0, 2) converted to
    // narrow text.
    out << *entity;
    EXPECT_EQ(out.str(), text_of(*entity));
  }
}

// The first error or warning the parser gives for `text` as `file`.
std::string complaint(std::u16string const& text, std::u16string const& file) {
  // Declared before the handler, which refers to it and so must be destroyed first. Only the fact
  // of a warning is kept, not its text.
  std::string warning;
  qdf::Warning::ScopedHandler const capture([&](qdf::Message const&) { warning = "a warning"; });
  try {
    Parser parser(qdf::AsciiString(tk::i18n::to_string(text)), qdf::FileName(file));
    parser.parse();
  } catch (std::exception const& e) {
    // An error takes the place of a warning noted earlier. An empty result therefore means that
    // the parser neither threw nor warned.
    return e.what();
  }
  return warning;
}

TEST(PackageEntityText, FileTextsParseBackUnderTheirOwnNames) {
  // The name is passed along with the text because the parser warns when a component and its file
  // are named differently. The last entity adds a wildcard import, a base class with both = and :=
  // arguments, and a parameter block.
  for (Entity const& entity :
       {model_file(imported_r), model_file(helpers_z_then_a), function_file(function_f),
        model_file("import lib.b.*;\ncomponent R < lib.B(k = 2, g := 3)\n  parameters\n    p = 1\n  end\nend\n")})
    EXPECT_EQ(complaint(entity->string(0, 2), entity->name()), "") << text_of(*entity);
}

// Appends one word for each call, so a single string shows which overloads ran, how often and in
// what order.
struct Recorder : ASTVisitor<void> {
  std::string seen;
  void visit(Directory const&) override { seen += "directory "; }
  void visit(ModelFile const&) override { seen += "model "; }
  void visit(VLXFunctionFile const&) override { seen += "function "; }
};

TEST(PackageEntityVisitor, AcceptCallsTheOverloadOfTheEntitysClass) {
  Recorder recorder;
  // The entities are held as pointers to PackageEntity, so the right overload is reached only if
  // accept dispatches on the dynamic type.
  for (Entity const& entity : {directory(u"d", {}), model_file(plain_r), function_file(function_f)})
    entity->accept(recorder);
  EXPECT_EQ(recorder.seen, "directory model function ");
}

TEST(PackageEntityDirectory, ANullEntryIsRefused) {
  // The null pointer comes second, after a valid entry, so checking the first entry alone would
  // not be enough.
  EXPECT_THROW(Directory(u"d", {model_file(plain_r), Entity()}), std::invalid_argument);
}

// The texts from here on feed the equivalence table. This one has a setup function, which makes
// the file name count in the comparison.
constexpr char const* setup_r =
    "component R\n  parameters\n    p = 1\n  end\n  function setup\n    q = p;\n  end\nend\n";
constexpr char const* two_imports = "import a.b;\nimport c.d;\ncomponent R\nend\n";
constexpr char const* based_r = "component R < lib.B(k = 2)\nend\n";
constexpr char const* parameters_r = "component R\n  parameters\n    p = 1\n  end\nend\n";
constexpr char const* with_local = "component R\nend\nfunction y = g(x)\n  definitions\n    y = x\n  end\nend\n";

// component R with one mode whose entry block spans `entryRange`.
Entity charted(qdf::Range const& entryRange) {
  // The tree is built by hand so that the caller can choose the entry block's range. Everything
  // else is the same on each call, so two results can differ in that range alone.
  kerv::core::tmpl::Expressions<Ident> ids;
  ids.push_back(ident("m"));
  kerv::core::tmpl::Expressions<IdentValuePair> actions;
  actions.push_back(IdentValuePair(ident("x"), num("1"), qdf::Location()));
  // The nesting runs inwards from chart to modes section to mode m to its entry block, which holds
  // the single action x = 1.
  Modechart const chart({ModesSection({Mode(ids, {}, {EntryBlock(actions, entryRange)}, qdf::Range())})}, {}, {},
                        qdf::Range());
  ModechartBlock const block({}, {ModechartDeclaration(ident("mc"), chart)}, qdf::Location());
  Model const model(ModelType::component, ident("R"), boost::none, {}, {}, {}, {}, {}, {block}, {}, {}, {},
                    FileSource::open, ParseTree(), qdf::Location());
  return boost::make_shared<ModelFile>(model, std::vector<ImportStmt>(),
                                       boost::unordered_map<qdf::NbId, VLXFunction>());
}

// Each row names a pair, and the name is printed on failure.
TEST(PackageEntityEquivalence, EdgeCases) {
  struct Case {
    char const* what;
    Entity a, b;
    bool equivalent;
  };
  // Parsing R under S.vlx warns of the name; that is not what is tested.
  qdf::Warning::ScopedHandler const quiet([](qdf::Message const&) {});
  // These are used in several rows; wherever a row needs a separately built equal, it parses the
  // text again, so that equality cannot come from sharing the same object.
  Entity const r = model_file(plain_r), f = function_file(function_f);
  Entity const first = directory(u"pkg", {model_file(plain_r), function_file(function_f)});
  // Order counts for directory entries and imports, but not for local functions. The letter case
  // of a directory name, the file source, the .* flag, the choice between = and := and the range
  // of an entry block count as well. Blank lines and comments before the first declaration do not,
  // though they move it to another line. A different file name matters only when the model has a
  // setup function.
  std::vector<Case> const cases{
      {"model file and function file", r, f, false},
      {"directory and file", directory(u"R.vlx", {}), r, false},
      {"equal directories built apart", first, directory(u"pkg", {model_file(plain_r), function_file(function_f)}),
       true},
      {"entries in another order", first, directory(u"pkg", {function_file(function_f), model_file(plain_r)}), false},
      {"entries a prefix of the other", first, directory(u"pkg", {model_file(plain_r)}), false},
      {"names differing in case", directory(u"pkg", {}), directory(u"Pkg", {}), false},
      {"other file names, no setup", model_file(imported_r, u"R.vlx"), model_file(imported_r, u"S.vlx"), true},
      {"other file names, a setup", model_file(setup_r, u"R.vlx"), model_file(setup_r, u"S.vlx"), false},
      {"the same setup", model_file(setup_r), model_file(setup_r), true},
      {"a blank line before the first declaration", model_file(parameters_r),
       model_file("component R\n\n  parameters\n    p = 1\n  end\nend\n"), true},
      {"a comment before the first declaration", model_file(parameters_r),
       model_file("component R\n  % moved\n  parameters\n    p = 1\n  end\nend\n"), true},
      {"imports swapped", model_file(two_imports), model_file("import c.d;\nimport a.b;\ncomponent R\nend\n"), false},
      {"model source open and closed", model_file(plain_r, u"R.vlx", FileSource::open),
       model_file(plain_r, u"R.vlx", FileSource::closed), false},
      {"local source open and closed", model_file_with_locals(with_local, FileSource::open, FileSource::open),
       model_file_with_locals(with_local, FileSource::open, FileSource::closed), false},
      {"function source open and closed", function_file(function_f, u"f.vlx", FileSource::open),
       function_file(function_f, u"f.vlx", FileSource::closed), false},
      {"the .* flag", model_file("import a.b;\ncomponent R\nend\n"), model_file("import a.b.*;\ncomponent R\nend\n"),
       false},
      {"a base class and none", model_file(based_r), r, false},
      {"a base-class argument differing in :=", model_file(based_r), model_file("component R < lib.B(k := 2)\nend\n"),
       false},
      {"local functions in another order", model_file(helpers_z_then_a), model_file(helpers_a_then_z), true},
      {"entry blocks with other ranges", charted(qdf::Range()),
       charted(qdf::Range(qdf::Location(qdf::FileName(u"R.vlx"), qdf::LineColumn(1, 0)),
                          qdf::Location(qdf::FileName(u"R.vlx"), qdf::LineColumn(1, 5)))),
       false},
      {"entry blocks with default ranges", charted(qdf::Range()), charted(qdf::Range()), true},
      {"a local function more", model_file(with_local), r, false},
  };
  for (Case const& c : cases) {
    // Asking both ways catches a comparison that looks at one side only. For the directories with
    // two entries and one, walking just the shorter list would find no difference; the same goes
    // for a file without local functions against a file with one.
    EXPECT_EQ(c.a->isEquivalent(*c.b), c.equivalent) << c.what;
    EXPECT_EQ(c.b->isEquivalent(*c.a), c.equivalent) << c.what << ", the other way round";
  }
}

}  // namespace
