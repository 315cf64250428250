/*
 * Builds modechart syntax trees in memory and checks the exact text they print, that this text
 * reads back without a complaint, the number they hash to, and when two of them are equal. Small
 * builders make modes, entry blocks and equation blocks with default positions, and the tests nest
 * these into sections, charts, declarations and whole blocks. Expected hashes are worked out from
 * the innermost node outwards with the same fold. Positions do not count in the comparisons made
 * here, except those of entry blocks.
 */
#include <gtest/gtest.h>

#include <qdf/Hash.hpp>
#include <string>
#include <tk/i18n.hpp>
#include <vector>
#include <veltrix/compiler/core/parser/ast/ModechartBlock.hpp>

#include "BlockHelpers.hpp"
#include "DigestHelpers.hpp"
#include "PrintHelpers.hpp"

namespace ast_test {
namespace {

using Pairs = kerv::core::tmpl::Expressions<IdentValuePair>;

// Takes the names as a braced list, so a test can write mode({"a", "b"}) and leave out what it is
// not about; mode({}) is a mode without names.
Mode mode(std::initializer_list<char const*> names, std::vector<EquationBlock> const& equations = {},
          std::vector<EntryBlock> const& entries = {}, qdf::Range const& range = qdf::Range()) {
  return Mode(idents(names), equations, entries, range);
}

// The range matters to callers, because entry blocks with different ranges are unequal: two calls
// that should match must give the same range or none.
EntryBlock entry(char const* name, char const* value, qdf::Range const& range = qdf::Range()) {
  return EntryBlock({pair(name, value)}, range);
}

// Holds one equation, printed with == where an entry prints =. Two blocks that differ only in
// location are equal.
EquationBlock equations(char const* name, char const* value, qdf::Location const& location = qdf::Location()) {
  return EquationBlock({equation(name, value)}, {}, location);
}

// mc: m1 with the entry x = 1, m2, m1->m2 under c, initially m1 under d.
Modechart mc(qdf::Range const& range = qdf::Range()) {
  return Modechart({ModesSection({mode({"m1"}, {}, {entry("x", "1")}), mode({"m2"})})},
                   {TransitionsSection({Transition(idents({"m1", "m2"}), variable("c"))})},
                   {InitialSection({InitialMode(ident("m1"), variable("d"))})}, range);
}

TEST(ModechartBlock, PrintsTheSectionsOfEachModechartInTheirOrder) {
  // The first argument of string is the indentation of the outermost line, the second the step per
  // level. With 0 and 2 the declaration stands at 2, modechart at 4, modes at 6, mode m1 at 8,
  // entry at 10 and its pair at 12.
  EXPECT_EQ(ModechartBlock({}, {ModechartDeclaration(ident("mc"), mc())}, qdf::Location()).string(0, 2),
            u"modecharts\n"
            u"  mc = ...\n"
            u"    modechart\n"
            u"      modes\n"
            u"        mode m1\n"
            u"          entry\n"
            u"            x = 1;\n"
            u"          end\n"
            u"        end\n"
            u"        mode m2\n"
            u"        end\n"
            u"      end\n"
            u"      transitions\n"
            u"        m1->m2 : c;\n"
            u"      end\n"
            u"      initial\n"
            u"        m1 : d;\n"
            u"      end\n"
            u"    end\n"
            u"end");
  EXPECT_EQ(ModesSection({mode({"a", "b"})}).string(0, 2), u"modes\n  mode {a, b}\n  end\nend");

  Modechart const empty({}, {}, {}, qdf::Range());
  struct Case {
    std::u16string printed;
    char16_t const* text;
  };
  // The first case starts at 2 with step 4, which puts mc at 2 + 4 = 6 and modechart at 6 + 4 =
  // 10. An empty section still prints its keyword and end, while an empty list of attributes
  // prints no parentheses. A single mode name stands bare; none or several go in braces. The line
  // that opens an equations block ends in a space, which is part of the expected text.
  Case const cases[] = {
      {ModechartBlock({}, {ModechartDeclaration(ident("mc"), empty)}, qdf::Location()).string(2, 4),
       u"  modecharts\n      mc = ...\n          modechart\n          end\n  end"},
      {ModechartBlock({}, {}, qdf::Location()).string(0, 2), u"modecharts\nend"},
      {ModechartBlock({pair("a", "1"), pair("b", "2")}, {}, qdf::Location()).string(1, 2),
       u" modecharts(a = 1, b = 2)\n end"},
      {empty.string(3, 2), u"   modechart\n   end"},
      {ModechartDeclaration(ident("e"), empty).string(0, 1), u"e = ...\n modechart\n end"},
      {Modechart({ModesSection({})}, {TransitionsSection({})}, {InitialSection({})}, qdf::Range()).string(0, 2),
       u"modechart\n  modes\n  end\n  transitions\n  end\n  initial\n  end\nend"},
      {ModesSection({}).string(2, 2), u"  modes\n  end"},
      {mode({"a"}).string(0, 2), u"mode a\nend"},
      {mode({"a", "b"}).string(2, 2), u"  mode {a, b}\n  end"},
      {mode({}).string(0, 2), u"mode {}\nend"},
      // Equation blocks before entry blocks, each kind in order.
      {mode({"a"}, {equations("x", "1"), equations("y", "2")}, {entry("z", "3"), entry("w", "4")}).string(0, 2),
       u"mode a\n"
       u"  equations \n    x == 1;\n  end\n"
       u"  equations \n    y == 2;\n  end\n"
       u"  entry\n    z = 3;\n  end\n"
       u"  entry\n    w = 4;\n  end\n"
       u"end"},
  };
  for (auto const& c : cases) EXPECT_EQ(c.printed, c.text);
}

TEST(ModechartBlock, PrintedBlocksReadBack) {
  // Covers what mc() leaves out: two sections of one kind, sections with nothing in them, a mode
  // with two names and both kinds of block, and a transition through three modes with a number in
  // place of a variable.
  Modechart const full({ModesSection({mode({"a", "b"}, {equations("x", "1")}, {entry("y", "2"), entry("z", "3")}),
                                      mode({"c"}, {}, {entry("y", "4")})}),
                        ModesSection({mode({"d"})})},
                       {TransitionsSection({Transition(idents({"a", "c"}), variable("p")),
                                            Transition(idents({"c", "d", "a"}), number("1"))}),
                        TransitionsSection({})},
                       {InitialSection({InitialMode(ident("a"), variable("q"))}), InitialSection({})}, qdf::Range());
  std::vector<ModechartBlock> const blocks{
      ModechartBlock({}, {}, qdf::Location()),
      ModechartBlock({pair("a", "1"), pair("b", "2")}, {}, qdf::Location()),
      ModechartBlock({}, {ModechartDeclaration(ident("mc"), mc())}, qdf::Location()),
      ModechartBlock({pair("a", "1")},
                     {ModechartDeclaration(ident("m"), full),
                      ModechartDeclaration(ident("e"), Modechart({}, {}, {}, qdf::Range()))},
                     qdf::Location()),
  };
  // Printing at 0 and at 3 shows that reading back does not depend on the indentation. An empty
  // complaint means success, and a failure shows the text that was read.
  for (ModechartBlock const& block : blocks)
    for (unsigned long indent : {0ul, 3ul}) {
      std::u16string const text = block.string(indent, 2);
      EXPECT_EQ(block_complaint(text), "") << tk::i18n::to_string(text);
    }
}

TEST(ModechartBlock, HashesFoldTheFieldsInOrder) {
  Modechart const empty({}, {}, {}, span(1, 1, 4));
  // This chart and the mode below each fold three empty lists and a closing 0, so they share one
  // number. The chart has a range of its own and the mode the default one, so the range does not
  // enter the hash.
  EXPECT_EQ(hash_value(empty), 0x012e45bc31e44e70u);
  EXPECT_EQ(hash_value(mode({})), 0x012e45bc31e44e70u);
  EXPECT_EQ(hash_value(ModesSection({})), 0xe6546b64u);
  EXPECT_EQ(hash_value(ModechartBlock({}, {}, at(2, 0))), 0xf7f700b40aaacbdcu);

  EquationBlock const equationBlock = equations("x", "1");
  EntryBlock const entryBlock = entry("y", "2", span(3, 0, 5));
  Mode const m = mode({"a", "b"}, {equationBlock}, {entryBlock, entryBlock});
  // Each list is folded by itself, then the results are folded in field order: names, equation
  // blocks, entry blocks, 0. An element that occurs twice is folded twice, as entryBlock is here.
  std::uint64_t const modeHash = qdf::hash_fold(0, qdf::hash_fold(0, ident_hash("a"), ident_hash("b")),
                                                qdf::hash_fold(0, hash_value(equationBlock)),
                                                qdf::hash_fold(0, hash_value(entryBlock), hash_value(entryBlock)), 0);
  EXPECT_EQ(hash_value(m), modeHash);
  ModesSection const modes({m, mode({"c"})});
  // A section has a single list and no closing 0, hence two nested folds around the hashes of its
  // modes.
  std::uint64_t const modesHash = qdf::hash_fold(0, qdf::hash_fold(0, modeHash, hash_value(mode({"c"}))));
  EXPECT_EQ(hash_value(modes), modesHash);

  TransitionsSection const transitions({Transition(idents({"a", "c"}), variable("p"))});
  InitialSection const initial({InitialMode(ident("a"), variable("q"))});
  Modechart const chart({modes}, {transitions, transitions}, {initial}, qdf::Range());
  std::uint64_t const chartHash = qdf::hash_fold(0, qdf::hash_fold(0, modesHash),
                                                 qdf::hash_fold(0, hash_value(transitions), hash_value(transitions)),
                                                 qdf::hash_fold(0, hash_value(initial)), 0);
  EXPECT_EQ(hash_value(chart), chartHash);

  ModechartDeclaration const declaration(ident("mc"), chart);
  // Name and chart are folded directly, with no list around them and no closing 0.
  std::uint64_t const declarationHash = qdf::hash_fold(0, ident_hash("mc"), chartHash);
  EXPECT_EQ(hash_value(declaration), declarationHash);
  Pairs const attributes{pair("a", "1"), pair("b", "2")};
  EXPECT_EQ(hash_value(ModechartBlock(attributes, {declaration, declaration}, qdf::Location())),
            qdf::hash_fold(0, qdf::hash_fold(0, hash_value(attributes[0]), hash_value(attributes[1])),
                           qdf::hash_fold(0, declarationHash, declarationHash), 0));
}

TEST(ModechartBlock, EqualInOrderWherePositionsDiffer) {
  // Every range and location elsewhere, but the entry blocks'.
  Modechart const placed({ModesSection({Mode(idents({"m1"}, 4), {}, {entry("x", "1")}, span(4, 2, 30)),
                                        Mode(idents({"m2"}, 9), {}, {}, span(9, 2, 20))})},
                         {TransitionsSection({Transition(idents({"m1", "m2"}, 12), variable("c", span(12, 9, 1)))})},
                         {InitialSection({InitialMode(ident("m1", span(15, 4, 2)), variable("d", span(15, 9, 1)))})},
                         span(3, 6, 100));
  EXPECT_EQ(placed, mc());
  EXPECT_EQ(hash_value(placed), hash_value(mc()));
  // Positions are kept although equality passes over them. The location is where the range starts,
  // so span(3, 6, 100) gives at(3, 6).
  EXPECT_EQ(placed.range(), span(3, 6, 100));
  EXPECT_EQ(placed.location(), at(3, 6));
  EXPECT_EQ(placed.modesSections()[0].modes()[0].range(), span(4, 2, 30));
  ModechartBlock const block({pair("a", "1", at(1, 11))}, {ModechartDeclaration(ident("mc", span(2, 2, 2)), placed)},
                             at(1, 0));
  ModechartBlock const moved({pair("a", "1")}, {ModechartDeclaration(ident("mc"), mc())}, at(7, 4));
  EXPECT_EQ(block, moved);
  EXPECT_EQ(hash_value(block), hash_value(moved));
  EXPECT_EQ(block.location(), at(1, 0));

  // Equation blocks elsewhere are alike; entry blocks elsewhere are not.
  EXPECT_EQ(mode({"a"}, {equations("x", "1", at(2, 0))}), mode({"a"}, {equations("x", "1", at(8, 8))}));
  EXPECT_FALSE(mode({"a"}, {}, {entry("x", "1", span(2, 0, 9))}) == mode({"a"}, {}, {entry("x", "1", span(8, 0, 9))}));

  // Each differs from m1, which has one name and one entry block, in a single respect: the name, a
  // second name, an added equation block, the value, or two entry blocks against one.
  Mode const unequalModes[] = {
      mode({"m2"}, {}, {entry("x", "1")}),
      mode({"m1", "m2"}, {}, {entry("x", "1")}),
      mode({"m1"}, {equations("x", "1")}, {entry("x", "1")}),
      mode({"m1"}, {}, {entry("x", "2")}),
      mode({"m1"}, {}, {entry("x", "1"), entry("x", "1")}),
  };
  // Copied out, because the chart it comes from is a temporary that ends with this statement.
  Mode const m1 = mc().modesSections()[0].modes()[0];
  for (Mode const& other : unequalModes) {
    EXPECT_FALSE(m1 == other) << tk::i18n::to_string(other.string(0, 2));
    EXPECT_FALSE(ModesSection({m1}) == ModesSection({other}));
  }
  EXPECT_FALSE(ModesSection({m1, mode({"m2"})}) == ModesSection({mode({"m2"}), m1}));

  // The first three each drop one list of sections, and the fourth names m2 instead of m1 as the
  // initial mode. Everything else comes from mc(), so only the named change can make them unequal.
  Modechart const unequalCharts[] = {
      Modechart({}, mc().transitionsSections(), mc().initialSections(), qdf::Range()),
      Modechart(mc().modesSections(), {}, mc().initialSections(), qdf::Range()),
      Modechart(mc().modesSections(), mc().transitionsSections(), {}, qdf::Range()),
      Modechart(mc().modesSections(), mc().transitionsSections(),
                {InitialSection({InitialMode(ident("m2"), variable("d"))})}, qdf::Range()),
      // The same sections, but one a kind too many.
      Modechart(mc().modesSections(), mc().transitionsSections(), {InitialSection({}), mc().initialSections()[0]},
                qdf::Range()),
  };
  for (Modechart const& other : unequalCharts) {
    EXPECT_FALSE(mc() == other) << tk::i18n::to_string(other.string(0, 2));
    EXPECT_FALSE(ModechartDeclaration(ident("mc"), mc()) == ModechartDeclaration(ident("mc"), other));
  }
  EXPECT_FALSE(ModechartDeclaration(ident("mc"), mc()) == ModechartDeclaration(ident("md"), mc()));

  // Order and number count in a block too: swapped declarations, one declaration against the same
  // one twice, and swapped attributes each give unequal blocks.
  ModechartDeclaration const first(ident("a"), mc());
  ModechartDeclaration const second(ident("b"), Modechart({}, {}, {}, qdf::Range()));
  EXPECT_FALSE(ModechartBlock({}, {first, second}, qdf::Location()) ==
               ModechartBlock({}, {second, first}, qdf::Location()));
  EXPECT_FALSE(ModechartBlock({}, {first}, qdf::Location()) == ModechartBlock({}, {first, first}, qdf::Location()));
  EXPECT_FALSE(ModechartBlock({pair("a", "1"), pair("b", "2")}, {}, qdf::Location()) ==
               ModechartBlock({pair("b", "2"), pair("a", "1")}, {}, qdf::Location()));
}

}  // namespace
}  // namespace ast_test
