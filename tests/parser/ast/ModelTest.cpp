/*
 * Checks how a whole model prints, what its accessors return, when it reports a non-empty equation
 * block and which fields decide equality. Tests fill in a ModelParts, change the fields they are
 * about and turn it into a Model. Setup functions are not built by hand but cut out of parsed
 * source text, so they carry the line and file they were read from, and the equality test relies
 * on that.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <tk/i18n.hpp>
#include <vector>
#include <veltrix/compiler/core/parser/ast/Model.hpp>
#include <veltrix/compiler/core/parser/ast/NamedArgumentName.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ModelRelations.hpp>
#include <veltrix/compiler/core/parser/parse/FunctionText.hpp>

#include "BodyHelpers.hpp"
#include "parser/parse/GrammarHelpers.hpp"

namespace ast_test {
namespace {

using Attributes = kerv::core::tmpl::Expressions<IdentValuePair>;

// Holds the constructor arguments of a Model with defaults, so a test sets only what it is about.
// The default ParseTree stands for a model without a setup function.
struct ModelParts {
  ModelType::Value type = ModelType::component;
  char const* name = "R";
  boost::optional<ClassInitializer> base;
  DeclarativeSections body = Body().declarative();
  Attributes attributes;
  FileSource source = FileSource::open;
  ParseTree setup;
  qdf::Location location;

  Model make() const { return Model(type, ident(name), base, body, attributes, source, setup, location); }
};

Model model(ModelParts const& parts = {}) { return parts.make(); }

bool equal(Model const& a, Model const& b) { return detail::InternalRelations<Model>::equal(a, b); }

// Base(p = 1, q := 2), or with both arguments written with "=".
ClassInitializer base(bool colonEquals = true) {
  return ClassInitializer(Name("Base"), {NamedArgument(NamedArgumentName(variable("p")), number("1")),
                                         NamedArgument(NamedArgumentName(variable("q")), number("2"), colonEquals)});
}

// The setup function of the model of a parsed file: its NonExprStmt section.
ParseTree setup_of(std::string_view text, std::u16string_view file = u"M.vlx") {
  // The first NonExprStmt among the children of root.child(1) is returned. If there is none,
  // ADD_FAILURE marks the test as failed without leaving it, so the caller goes on with an empty
  // tree.
  ParseTree const root = test_support::parse_text(text, file);
  ParseTree const& parsed = root.child(1);
  for (std::size_t i = 0; i < parsed.count(); ++i)
    if (parsed.child(i).isNonTerminalType(NonTerminal::NonExprStmt)) return parsed.child(i);
  ADD_FAILURE() << "no setup function in " << text;
  return ParseTree();
}

char const* const setup_text = "component M\nfunction setup\n  x = 1;\n  if x > 0\n    y = [1, 2; 3, 4]\n  end\nend\nend\n";

TEST(Model, PrintsItsHeaderBodyAndEnd) {
  EXPECT_EQ(model().string(0, 2), u"component R\nend \n");
  ModelParts withBody;
  withBody.body = [] {
    Body body;
    body.declarations = {parameters()};
    return body.declarative();
  }();
  EXPECT_EQ(model(withBody).string(2, 2), u"  component R\n    parameters\n      p = 1;\n    end\n  end \n");

  ModelParts domain;
  domain.type = ModelType::domain;
  domain.attributes = {pair("a", "1")};
  EXPECT_EQ(model(domain).string(0, 2), u"domain (a = 1) R\nend \n");
  domain.attributes = {pair("a", "1"), pair("b", "2")};
  domain.base = base();
  EXPECT_EQ(model(domain).string(0, 2), u"domain (a = 1, b = 2) R < Base(p = 1, q := 2)\nend \n");

  ModelParts outside;
  // A value that is neither type; building and printing the model must end in a logic error.
  outside.type = static_cast<ModelType::Value>(2);
  expect_logic_error([&] { model(outside).string(0, 2); }, "invalid model type");
}

TEST(Model, WritesItsTextToAStreamInUtf8) {
  ModelParts parts;
  parts.base = base();
  parts.body = rich_body();
  std::ostringstream out;
  out << model(parts);
  EXPECT_EQ(out.str(), tk::i18n::to_string(model(parts).string(0, 2)));
}

TEST(Model, PrintsItsSetupFunctionAfterTheBodyOneStepDeeper) {
  ModelParts parts;
  parts.setup = setup_of(setup_text);
  parts.body = [] {
    Body body;
    body.declarations = {parameters()};
    return body.declarative();
  }();
  std::u16string const text = model(parts).string(0, 2);
  // The function is laid out anew: x = 1 is indented by 2 in setup_text and by 4 here, and the
  // header gains its parentheses. The matrix line has no semicolon in the source and gets none.
  EXPECT_EQ(text, u"component R\n  parameters\n    p = 1;\n  end\n"
                  u"  function setup()\n    x = 1;\n    if x > 0\n      y = [1, 2; 3, 4]\n    end\n  end\nend \n");
  std::u16string function;
  // A model at 2 with step 2 puts its function at 2 + 2 = 4. append_function_text ends without a
  // line break, so the expected text adds one before the end of the model.
  append_function_text(function, parts.setup, 4, 2);
  EXPECT_EQ(model(parts).string(2, 2), u"  component R\n    parameters\n      p = 1;\n    end\n" + function + u"\n  end \n");

  // The printed model reads back into the same setup function.
  ParseTree const again = setup_of(tk::i18n::to_string(text));
  EXPECT_TRUE(again.equal(parts.setup));
  parts.setup = again;
  EXPECT_EQ(model(parts).string(0, 2), text);
}

TEST(Model, AccessorsAndTests) {
  ModelParts parts;
  EXPECT_FALSE(model(parts).hasSetupFunctionParseTree());
  EXPECT_EQ(model(parts).numOfAttributes(), 0u);
  EXPECT_FALSE(model(parts).baseClassName());
  parts.setup = setup_of(setup_text);
  parts.attributes = {pair("a", "1"), pair("b", "2")};
  parts.location = at(3, 1);
  parts.source = FileSource::closed;
  parts.base = base();
  Model const m = model(parts);
  EXPECT_TRUE(m.hasSetupFunctionParseTree());
  EXPECT_EQ(m.numOfAttributes(), 2u);
  EXPECT_EQ(m.attribute(1).ident().id().view(), "b");
  // The model holds on to the list it was given instead of making its own copy of the elements.
  EXPECT_TRUE(m.attributes().shares(parts.attributes));
  EXPECT_EQ(m.location(), at(3, 1));
  EXPECT_EQ(m.modelSource(), FileSource::closed);
  EXPECT_EQ(m.type(), ModelType::component);
  EXPECT_EQ(m.name().id().view(), "R");
  EXPECT_EQ(m.baseClassName()->args().size(), 2u);
  EXPECT_EQ(compare(m.setupFunctionParseTree(), parts.setup), 0);

  // This constructor takes the parts of the body as separate lists. They must end up in the same
  // declarative sections that the other constructor takes ready made, so the checks look for them
  // there.
  Model const listed(ModelType::domain, ident("D"), boost::none, {parameters()}, {branches()}, {connections()},
                     {equations({})}, {}, {}, {annotations()}, {conditional(variable("c"))}, {}, FileSource::open,
                     ParseTree(), qdf::Location());
  EXPECT_TRUE(listed.declarativeSections().semanticSections().forLoops().empty());
  EXPECT_EQ(listed.declarativeSections().annotationsBlocks().size(), 1u);
  EXPECT_EQ(listed.declarativeSections().conditionalSections().size(), 1u);
  EXPECT_EQ(listed.declarativeSections().connectionBlocks().size(), 1u);
}

TEST(Model, HasANonEmptyEquationBlockOnlyInItsOwnBody) {
  auto const with = [](Body const& body) {
    ModelParts parts;
    parts.body = body.declarative();
    return model(parts).hasNonEmptyEquationBlock();
  };
  Body none;
  EXPECT_FALSE(with(none));
  Body empty;
  empty.equations = {equations({}), equations({})};
  EXPECT_FALSE(with(empty));
  // Equations inside a conditional section or a for loop do not count, and the only block of the
  // body itself is empty.
  Body nested;
  Body inner;
  inner.equations = {equations({equation("x", "1")})};
  nested.conditionals = {conditional(variable("c"), inner.declarative())};
  nested.loops = {loop(inner.semantic())};
  nested.equations = {equations({})};
  EXPECT_FALSE(with(nested));
  Body some;
  // One block with an equation is enough, even behind an empty one.
  some.equations = {equations({}), equations({equation("x", "1")})};
  EXPECT_TRUE(with(some));
}

TEST(ModelRelations, ModelsDifferInEveryFieldButTheirLocations) {
  ModelParts parts;
  parts.base = base();
  parts.attributes = {pair("a", "1")};
  parts.setup = setup_of(setup_text);
  parts.body = rich_body();
  Model const reference = model(parts);
  EXPECT_TRUE(equal(reference, reference));
  EXPECT_TRUE(equal(reference, model(parts)));

  // Only positions change here. The body comes from a second call, so equality has to come from
  // comparing contents.
  ModelParts moved = parts;
  moved.location = at(7, 7);
  moved.attributes = {IdentValuePair(ident("a", span(4, 1, 1)), number("1", span(4, 5, 1)), at(4, 5))};
  moved.body = rich_body();
  EXPECT_TRUE(equal(reference, model(moved)));

  // Changes a copy, so one change does not carry over into the next, and compares in both
  // directions. True means unequal both ways; false only says that at least one direction found
  // the models equal.
  auto const differs = [&](auto change) {
    ModelParts other = parts;
    change(other);
    return !equal(reference, model(other)) && !equal(model(other), reference);
  };
  EXPECT_TRUE(differs([](ModelParts& p) { p.type = ModelType::domain; }));
  EXPECT_TRUE(differs([](ModelParts& p) { p.name = "S"; }));
  EXPECT_TRUE(differs([](ModelParts& p) { p.base = boost::none; }));
  // With base(false) the second argument reads q = 2 instead of q := 2, and that flag alone makes
  // the models unequal.
  EXPECT_TRUE(differs([](ModelParts& p) { p.base = base(false); }));
  EXPECT_TRUE(differs([](ModelParts& p) { p.source = FileSource::closed; }));
  EXPECT_TRUE(differs([](ModelParts& p) { p.attributes = {}; }));
  EXPECT_TRUE(differs([](ModelParts& p) { p.body = Body().declarative(); }));
  EXPECT_TRUE(differs([](ModelParts& p) { p.setup = ParseTree(); }));
  // The same setup text one line further down, or in another file.
  EXPECT_TRUE(differs([](ModelParts& p) { p.setup = setup_of(std::string("\n") + setup_text); }));
  EXPECT_TRUE(differs([](ModelParts& p) { p.setup = setup_of(setup_text, u"N.vlx"); }));
  // A second parse of the same text under the same file name gives an equal model, so the line and
  // file checks above fail on position and not on parsing twice.
  EXPECT_FALSE(differs([](ModelParts& p) { p.setup = setup_of(setup_text); }));
}

}  // namespace
}  // namespace ast_test
