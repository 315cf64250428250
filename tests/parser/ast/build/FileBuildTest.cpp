/*
 * Builds whole files and checks that every construct lands in the right list of the result. One
 * generated model text holds each kind of section and is built with both file sources; a sample
 * file covers the function form. ParsedFile is a variant, so each test checks which alternative it
 * holds before reading it. A further test moves one section and expects an equivalent file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/ast/build/BuildHelpers.hpp"

namespace {

using namespace build_test;
using NT = NonTerminal;

// Passed as either the early or the late part of the model text, so the text keeps the same number
// of lines either way and everything after the late slot stays on its line.
constexpr char const equations[] = "  equations\n    v == q\n    assert(v > 0)\n  end\n";

// A model file holding every construct of a model body; `early` and `late`
// stand before the first declaration section and after the connections.
std::string model_text(std::string const& early, std::string const& late) {
  return "import lib.b.*;\nimport a.c;\ncomponent (Tag = 1, Icon = 2) M < lib.B(k = 2, g := 3)\n" + early +
         "  parameters\n    q := 2\n    [a, ~] = f(1)\n  end\n  variables\n    v = 2\n  end\n"
         "  intermediates\n    w = v * 2\n  end\n  inputs\n    u\n    u2 = 1\n  end\n  outputs\n    y = 1\n  end\n"
         "  nodes\n    n = lib.N\n  end\n  components\n    c(i) = lib.C(n = i)\n    d = lib.D\n  end\n"
         "  branches\n    i : a.i -> b.i\n    i(2) : a.i -> *\n  end\n"
         "  connections\n    connect(a, b.c, *)\n    connect(1, a)\n  end\n" +
         late +
         "  events\n    when a > 1\n      x = 1\n    elsewhen b\n      x = 2\n    elsewhen c\n    end\n  end\n"
         "  modecharts\n    m = modechart\n      transitions\n        A -> B -> C : c\n      end\n"
         "      modes\n        mode {A, B}\n          entry\n            x = 1\n          end\n"
         "          equations\n            y == 1\n          end\n          entry\n            x = 2\n          end\n"
         "        end\n        mode C\n        end\n      end\n      initial\n        A : true\n      end\n"
         "      modes\n      end\n    end\n  end\n"
         "  if c\n    equations\n      x == 1\n    end\n  elseif d\n    parameters\n      r = 1\n    end\n"
         "  else\n    annotations\n      x : T = 1\n    end\n  end\n"
         "  for j = 1:3\n    equations\n      x(j) == j\n    end\n  end\n"
         "  annotations\n    Icon = 'a.svg', Size = 2\n    x : Hidden = true\n    [y, z] : Group = 'g'\n  end\n"
         "  function setup\n    q = 3;\n  end\nend\n"
         "function y = zeta(x)\n  definitions\n    y = x\n  end\nend\n"
         "function y = alpha(x)\n  definitions\n    y = x\n  end\nend\n";
}

ParsedFile build_file(std::string const& text, FileSource source) {
  return plain_builder().buildVLXFile(parse_file(text), source);
}

std::vector<MemberType::Value> block_types(std::vector<DeclarationBlock> const& blocks) {
  std::vector<MemberType::Value> types;
  for (DeclarationBlock const& block : blocks) types.push_back(block.type());
  return types;
}

TEST(BuildFiles, AModelFileHoldsEveryListInSourceOrder) {
  // The source is not found in the text: it is given by the caller and must reach the model and
  // each local function unchanged.
  for (FileSource const source : {FileSource::open, FileSource::closed}) {
    SCOPED_TRACE(static_cast<int>(source));
    ParsedFile const parsed = build_file(model_text("", equations), source);
    // Alternative 0 is a model file and 1 a function file; boost::get by reference throws on the
    // wrong one.
    ASSERT_EQ(parsed.which(), 0);
    ModelFile const& file = boost::get<ModelFile>(parsed);

    ASSERT_EQ(file.importStmts().size(), 2u);
    EXPECT_TRUE(file.importStmts()[0].isUnqualified());
    // The trailing .* is not part of the stored name; it survives only as the unqualified flag.
    EXPECT_EQ(file.importStmts()[0].importName().string(), u"lib.b");
    EXPECT_FALSE(file.importStmts()[1].isUnqualified());
    ASSERT_EQ(file.localVLXFunctions().size(), 2u);
    for (auto const& entry : file.localVLXFunctions()) EXPECT_EQ(entry.second.functionSource(), source);

    Model const& model = file.model();
    EXPECT_EQ(model.modelSource(), source);
    EXPECT_EQ(model.type(), ModelType::component);
    EXPECT_EQ(tk::i18n::to_string(model.name().string(ToStringContext())), "M");
    // The model is located at its component keyword, not at its name, which follows the
    // attributes.
    EXPECT_EQ(model.location(), qdf::Location(qdf::FileName(u"M.vlx"), qdf::LineColumn(2, 0)));
    EXPECT_EQ(model.numOfAttributes(), 2u);
    ASSERT_TRUE(model.baseClassName());
    ASSERT_EQ(model.baseClassName()->args().size(), 2u);
    EXPECT_FALSE(model.baseClassName()->args()[0].colonEquals());
    EXPECT_TRUE(model.baseClassName()->args()[1].colonEquals());
    ASSERT_TRUE(model.hasSetupFunctionParseTree());
    // The setup function is held as a parse tree of its statements and not as AST nodes; here that
    // is the single assignment to q.
    EXPECT_TRUE(model.setupFunctionParseTree().isNonTerminalType(NT::NonExprStmt));

    DeclarativeSections const& body = model.declarativeSections();
    // Seven top-level sections give seven blocks. The parameters section under elseif is not among
    // them: it belongs to the conditional section.
    ASSERT_EQ(block_types(body.declarationBlocks()),
              (std::vector<MemberType::Value>{MemberType::PARAMETER, MemberType::VARIABLE, MemberType::INTERMEDIATE,
                                              MemberType::INPUT, MemberType::OUTPUT, MemberType::NODE,
                                              MemberType::COMPONENT}));
    DeclarationBlock const& parameters = body.declarationBlocks()[0];
    EXPECT_TRUE(parameters.declaration(0).get<IdListValuePair>().colonEquals());
    EXPECT_EQ(parameters.declaration(1).get<IdListValuePair>().ids().size(), 2u);
    EXPECT_EQ(body.declarationBlocks()[3].declaration(0).id(), DeclarationItem::index_of<Ident>);
    EXPECT_EQ(body.declarationBlocks()[6].declaration(0).id(), DeclarationItem::index_of<ObjectArrayElementDecl>);

    ASSERT_EQ(body.branchBlocks().size(), 1u);
    ASSERT_EQ(body.branchBlocks()[0].numOfThroughs(), 2u);
    // A branch statement carries no position and gives the default Location, so it cannot be used
    // to point at the source.
    EXPECT_EQ(body.branchBlocks()[0].through(0).location(), qdf::Location());
    EXPECT_EQ(body.branchBlocks()[0].through(1).to().id(), ThroughLeaf::index_of<ImplicitReference>);
    ASSERT_EQ(body.connectionBlocks().size(), 1u);
    ASSERT_EQ(body.connectionBlocks()[0].numOfConnections(), 2u);
    // connect(a, b.c, *) splits into the first argument and the two that remain.
    EXPECT_EQ(body.connectionBlocks()[0].connection(0).remainingArguments().size(), 2u);
    // A number as a connection argument is no build error; it simply becomes a literal expression.
    EXPECT_EQ(body.connectionBlocks()[0].connection(1).firstArg().get<Expr>().id(), Expr::index_of<NumberLiteral>);
    // The equations inside the mode, the if and the for are not counted here.
    ASSERT_EQ(body.equationBlocks().size(), 1u);
    ASSERT_EQ(body.equationBlocks()[0].numOfEqnItems(), 2u);
    EXPECT_EQ(body.equationBlocks()[0].eqnItem(1).id(), EqnItem::index_of<EqnAssertion>);
    ASSERT_EQ(body.eventBlocks().size(), 1u);
    EXPECT_EQ(body.eventBlocks()[0].events()[0].elseWhens().size(), 2u);

    ASSERT_EQ(body.modechartBlocks().size(), 1u);
    Modechart const& chart = body.modechartBlocks()[0].declarations()[0].modechart();
    // The chart has two modes sections with the initial section between them. They stay separate,
    // and the second is kept although it is empty.
    ASSERT_EQ(chart.modesSections().size(), 2u);
    EXPECT_EQ(chart.transitionsSections().size(), 1u);
    EXPECT_EQ(chart.initialSections().size(), 1u);
    // The chain A -> B -> C is one transition through three modes, not two transitions.
    EXPECT_EQ(id_texts(chart.transitionsSections()[0].transitions()[0].modes()),
              (std::vector<std::string>{"A", "B", "C"}));
    Mode const& pair = chart.modesSections()[0].modes()[0];
    EXPECT_EQ(id_texts(pair.ids()), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(pair.equationBlocks().size(), 1u);
    // Both entry blocks are kept, though an equations section stands between them. They carry no
    // range, so the default one is expected.
    ASSERT_EQ(pair.entryBlocks().size(), 2u);
    for (EntryBlock const& entry : pair.entryBlocks()) EXPECT_EQ(entry.range(), qdf::Range());
    EXPECT_TRUE(chart.modesSections()[1].modes().empty());

    ASSERT_EQ(body.conditionalSections().size(), 1u);
    EXPECT_EQ(body.conditionalSections()[0].elseifSections().size(), 1u);
    EXPECT_TRUE(body.conditionalSections()[0].elseSection());
    EXPECT_EQ(body.semanticSections().forLoops().size(), 1u);
    ASSERT_EQ(body.annotationsBlocks().size(), 1u);
    // Icon and Size have no member before them and count as class annotations; the x and [y, z]
    // lines are member annotations, and the list [y, z] counts once.
    EXPECT_EQ(body.annotationsBlocks()[0].classAnnotations().size(), 2u);
    EXPECT_EQ(body.annotationsBlocks()[0].annotations().size(), 2u);
  }
}

// Moving the equations section ahead of the declarations changes no list;
// the setup function keeps its lines, so the files stay equivalent.
TEST(BuildFiles, TheOrderBetweenSectionKindsIsNotKept) {
  // The equations come after the connections in one text and before the parameters in the other.
  // Each kind has its own list, so nothing records their relative order.
  ParsedFile const late = build_file(model_text("", equations), FileSource::open);
  ParsedFile const early = build_file(model_text(equations, ""), FileSource::open);
  EXPECT_TRUE(boost::get<ModelFile>(early).isEquivalent(boost::get<ModelFile>(late)));
}

TEST(BuildFiles, AFunctionFileHoldsItsMainAndLocalFunctions) {
  for (FileSource const source : {FileSource::open, FileSource::closed}) {
    SCOPED_TRACE(static_cast<int>(source));
    // The file name is passed along with the text so that it matches the sample.
    ParsedFile const parsed = plain_builder().buildVLXFile(parse_file(sample("saturate.vlx"), u"saturate.vlx"), source);
    ASSERT_EQ(parsed.which(), 1);
    VLXFunctionFile const& file = boost::get<VLXFunctionFile>(parsed);
    EXPECT_TRUE(file.importStmts().empty());
    VLXFunction const& main = file.vlxFunction();
    EXPECT_EQ(tk::i18n::to_string(main.name().string(ToStringContext())), "saturate");
    EXPECT_EQ(id_texts(main.outputs()), std::vector<std::string>{"y"});
    EXPECT_EQ(id_texts(main.inputs()), (std::vector<std::string>{"x", "lower", "upper"}));
    EXPECT_EQ(main.functionSource(), source);
    ASSERT_EQ(main.definitionsBlocks().size(), 1u);
    EXPECT_EQ(main.definitionsBlocks()[0].items().size(), 1u);
    ASSERT_EQ(file.localVLXFunctions().size(), 1u);
    // Local functions are looked up by name. The main function is not in this map, which is why
    // its size is 1.
    VLXFunction const& limit = file.localVLXFunctions().at(qdf::NbId("limit"));
    EXPECT_EQ(id_texts(limit.outputs()), std::vector<std::string>{"z"});
    EXPECT_EQ(limit.functionSource(), source);
  }
}

}  // namespace
