/*
 * Pins the value semantics of ParseTree: handles share nodes, a write through a shared handle
 * clones first, and reads leave the sharing alone. The tests tell a shared node from an equal copy
 * by comparing node addresses. They also fix how equality, which ignores locations, differs from
 * compare, hash and digest, which see them. The rest covers reshaping with trim and roll, the
 * search for the outermost tokens, and the visitor.
 */
#include <gtest/gtest.h>

#include <qdf/Compare.hpp>
#include <qdf/Hash.hpp>
#include <sstream>
#include <utility>
#include <veltrix/compiler/core/parser/parse/ParseTree.hpp>

#include "parser/parse/TreeHelpers.hpp"

namespace veltrix::compiler::core {
namespace {

using test_support::digest;
using test_support::id;
using test_support::leaf;
using test_support::node;

TEST(ParseTree, DefaultTreesShareOneTerminalOverTheDefaultToken) {
  ParseTree const a;
  ParseTree const b;
  EXPECT_EQ(a.type(), ParseTreeData::TERMINAL);
  EXPECT_EQ(a.token().code(), TokenId::EMPTYTOKEN);
  EXPECT_TRUE(a.token().text().empty());
  // Equal addresses mean that default construction hands out the one static node instead of
  // building a new one.
  EXPECT_EQ(&a.data(), &b.data());
  EXPECT_EQ(&a.data(), ParseTree::DEFAULT_DATA.get());
}

TEST(ParseTree, EqualityIgnoresLocationsWhileOrderHashAndDigestSeeThem) {
  struct Case {
    char const* what;
    ParseTree a;
    ParseTree b;
  };
  Case const cases[] = {
      {"terminals", id(u"x", 0, 0), id(u"x", 3, 4)},
      {"nonterminals", node(NonTerminal::Add, {id(u"x", 0, 0), leaf(TokenId::PLUS, u"", 0, 1)}),
       node(NonTerminal::Add, {id(u"x", 1, 0), leaf(TokenId::PLUS, u"", 1, 1)})},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(c.a.equal(c.b));
    EXPECT_EQ(compare(c.a, c.b), qdf::compare_less);
    EXPECT_EQ(compare(c.b, c.a), qdf::compare_greater);
    EXPECT_NE(hash_value(c.a), hash_value(c.b));
    EXPECT_NE(digest(c.a), digest(c.b));
  }
}

TEST(ParseTree, OrderAndEqualityOfDifferentTrees) {
  // Each pair: the first orders strictly before the second, and they are not
  // equal.
  struct Case {
    char const* what;
    ParseTree lesser;
    ParseTree greater;
  };
  // The cases go from the strongest criterion to the weakest: kind of node, then code, then token
  // text or children from left to right. In "code before children" the lesser tree holds z and the
  // greater one a, yet the code has already decided. Codes compare as signed numbers, so -1 comes
  // before 0.
  Case const cases[] = {
      {"terminal before nonterminal", id(u"z", 9, 9), node(NonTerminal::Case)},
      {"token code first", leaf(TokenId::PLUS, u""), id(u"a")},
      {"then token text", id(u"a"), id(u"b")},
      {"a text prefix first", id(u"a"), id(u"ab")},
      {"code -1 before code 0", node(static_cast<NonTerminal::Value>(-1)), node(NonTerminal::Case)},
      {"code before children", node(NonTerminal::Case, {id(u"z")}), node(NonTerminal::Colon, {id(u"a")})},
      {"first differing child decides", node(NonTerminal::Add, {id(u"a"), id(u"z")}),
       node(NonTerminal::Add, {id(u"b"), id(u"a")})},
      {"a child prefix first", node(NonTerminal::Add, {id(u"a")}), node(NonTerminal::Add, {id(u"a"), id(u"a")})},
      {"no children first", node(NonTerminal::Add), node(NonTerminal::Add, {ParseTree()})},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(compare(c.lesser, c.greater), qdf::compare_less);
    EXPECT_EQ(compare(c.greater, c.lesser), qdf::compare_greater);
    EXPECT_FALSE(c.lesser.equal(c.greater));
    EXPECT_FALSE(c.greater.equal(c.lesser));
  }
}

TEST(ParseTree, EqualTreesCompareEqualAndHashAlike) {
  // Both trees are built apart, so the equality below cannot come from a shared node. The
  // locations have to match as well, since compare, hash and digest would see a difference.
  ParseTree const a = node(NonTerminal::Add, {id(u"x", 2, 3), node(NonTerminal::Stmts)});
  ParseTree const b = node(NonTerminal::Add, {id(u"x", 2, 3), node(NonTerminal::Stmts)});
  EXPECT_TRUE(a.equal(b));
  EXPECT_EQ(compare(a, b), qdf::compare_equal);
  EXPECT_EQ(hash_value(a), hash_value(b));
  EXPECT_EQ(digest(a), digest(b));
}

TEST(ParseTree, HashOfANonterminalFoldsItsSignedCodeAndTheFoldOfItsChildren) {
  ParseTree const x = id(u"x");
  ParseTree const y = id(u"y");
  EXPECT_EQ(hash_value(x), hash_value(x.token()));
  // Two folds, both seeded with 0: the inner one runs over the hashes of the children in order,
  // the outer one over the code and that result. Changing either changes the hash of every
  // nonterminal.
  EXPECT_EQ(hash_value(node(NonTerminal::Add, {x, y})),
            qdf::hash_fold(0, std::uint64_t{NonTerminal::Add}, qdf::hash_fold(0, hash_value(x), hash_value(y))));
  // The code is sign-extended to 64 bits, so -1 becomes all ones. With no children the inner fold
  // is 0.
  EXPECT_EQ(hash_value(node(static_cast<NonTerminal::Value>(-1))), qdf::hash_fold(0, ~std::uint64_t{0}, 0));
}

TEST(ParseTree, DigestOfANonterminalIsItsCodeThenItsChildren) {
  ParseTree const x = id(u"x", 1, 2);
  // The code takes four bytes, highest first, so Add shows up as 0x1c in the last one. The length
  // must be given, because the literal starts with zero bytes and would otherwise end up as an
  // empty string.
  std::string expected("\0\0\0\x1c", 4);
  expected += digest(x);
  EXPECT_EQ(digest(node(NonTerminal::Add, {x})), expected);
  // A code of -1 fills all four bytes with 0xff, and a node without children adds nothing after
  // them.
  EXPECT_EQ(digest(node(static_cast<NonTerminal::Value>(-1))), std::string(4, '\xff'));
}

TEST(ParseTree, WritingToASharedTreeClonesItFirst) {
  ParseTree const shared = node(NonTerminal::Add, {id(u"x", 4, 5)});
  ParseTree copy = shared;
  // as_const makes this a read. Asking a non-const tree for its data counts as a write and could
  // itself clone the shared node, which would spoil the comparison.
  ASSERT_EQ(&std::as_const(copy).data(), &shared.data());
  strip_annotation_inplace(copy);
  EXPECT_NE(&std::as_const(copy).data(), &shared.data());
  EXPECT_EQ(shared.child(0).token().location().lineColumn().line(), 4u);
  EXPECT_EQ(copy.child(0).token().location(), qdf::Location());
  EXPECT_TRUE(copy.equal(shared));
  EXPECT_NE(compare(copy, shared), qdf::compare_equal);
}

TEST(ParseTree, StrippingLeavesTreesThatShareASubtreeUnchanged) {
  ParseTree const sub = node(NonTerminal::Add, {id(u"x", 4, 5)});
  ParseTree const other = node(NonTerminal::Stmts, {sub});
  // Here the top nodes are separate and the sharing sits one level down, in sub, so a check of the
  // root's owners alone would not protect the other tree.
  ParseTree tree = node(NonTerminal::Stmts, {sub});
  strip_annotation_inplace(tree);
  EXPECT_EQ(tree.child(0).child(0).token().location(), qdf::Location());
  EXPECT_EQ(other.child(0).child(0).token().location().lineColumn().column(), 5u);
  EXPECT_EQ(sub.child(0).token().location().lineColumn().column(), 5u);

  ParseTree defaulted;
  strip_annotation_inplace(defaulted);
  // Stripping must give the tree a node of its own, since writing to the static default would
  // change every default-constructed tree.
  EXPECT_NE(&std::as_const(defaulted).data(), ParseTree::DEFAULT_DATA.get());
}

TEST(ParseTree, WritingToASoleOwnerKeepsItsNode) {
  ParseTree tree = node(NonTerminal::Add, {id(u"x", 4, 5)});
  ParseTreeData const* before = &std::as_const(tree).data();
  // This is the write access, on the non-const tree. With a single owner there is nobody to
  // protect, so the node stays where it is.
  EXPECT_EQ(&tree.data(), before);
}

TEST(ParseTree, SwapExchangesNodes) {
  ParseTree a = id(u"a");
  ParseTree b = node(NonTerminal::Add);
  ParseTreeData const* nodeOfA = &a.data();
  swap(a, b);
  // Only the handles change places: the node of a keeps its address and is now reached through b.
  EXPECT_EQ(&b.data(), nodeOfA);
  EXPECT_TRUE(a.isNonTerminalType(NonTerminal::Add));
}

TEST(ParseTree, TrimDropsTrailingChildrenAndKeepsTheCode) {
  ParseTree const tree = node(NonTerminal::Row, {id(u"a"), id(u"b"), id(u"c")});
  struct Case {
    std::size_t n;
    ParseTree expected;
  };
  // The number counts children to drop, not to keep: 2 of 3 leaves just a. Dropping 5 of 3 gives
  // an empty Row, so the count must be clamped before it is subtracted.
  Case const cases[] = {
      {0, tree},
      {2, node(NonTerminal::Row, {id(u"a")})},
      {3, node(NonTerminal::Row)},
      {5, node(NonTerminal::Row)},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(compare(tree.trim(c.n), c.expected), qdf::compare_equal);
  }
}

TEST(ParseTree, PointerConstructorCopiesTheHandles) {
  ParseTree const children[] = {id(u"a"), id(u"b")};
  ParseTree const tree(NonTerminal::Row, children, 2);
  // The child has the same address as the array element, so the constructor copied a handle and
  // not the node.
  EXPECT_EQ(&tree.child(1).data(), &children[1].data());
  // A null pointer is accepted with a count of 0; with any children to read it throws.
  EXPECT_EQ(ParseTree(NonTerminal::Row, nullptr, 0).count(), 0u);
  EXPECT_THROW(ParseTree(NonTerminal::Row, nullptr, 1), std::logic_error);
}

TEST(ParseTree, RollFlattensNestedListsOfOneCodeInSourceOrder) {
  ParseTree const a = id(u"a");
  ParseTree const b = id(u"b");
  ParseTree const c = id(u"c");
  // A Stmts node inside an Add. Rolling a Stmts list stops at the Add, so this inner list must not
  // be flattened.
  ParseTree const other = node(NonTerminal::Add, {node(NonTerminal::Stmts, {a})});
  struct Case {
    char const* what;
    ParseTree list;
    ParseTree expected;
  };
  Case const cases[] = {
      {"left recursion", node(NonTerminal::Stmts, {node(NonTerminal::Stmts, {a, b}), c}),
       node(NonTerminal::Stmts, {a, b, c})},
      {"right recursion", node(NonTerminal::Stmts, {a, node(NonTerminal::Stmts, {b, c})}),
       node(NonTerminal::Stmts, {a, b, c})},
      {"empty lists vanish", node(NonTerminal::Stmts, {node(NonTerminal::Stmts), a, node(NonTerminal::Stmts)}),
       node(NonTerminal::Stmts, {a})},
      {"other codes stay whole", node(NonTerminal::Stmts, {other, node(NonTerminal::Stmts, {c})}),
       node(NonTerminal::Stmts, {other, c})},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(compare(c.list.roll(), c.expected), qdf::compare_equal);
  }
}

TEST(ParseTree, RollWithACodeAppendsToWhatIsThere) {
  std::vector<ParseTree> out{id(u"first")};
  // The vector grows from first to first, a, b, then c, then the Stmts node. A terminal or a node
  // of another code counts as one item and is appended whole, so d stays inside its Stmts.
  node(NonTerminal::IdList, {id(u"a"), node(NonTerminal::IdList, {id(u"b")})}).roll(NonTerminal::IdList, out);
  id(u"c").roll(NonTerminal::IdList, out);
  node(NonTerminal::Stmts, {id(u"d")}).roll(NonTerminal::IdList, out);
  ASSERT_EQ(out.size(), 5u);
  EXPECT_TRUE(out[1].equal(id(u"a")));
  EXPECT_TRUE(out[2].equal(id(u"b")));
  EXPECT_TRUE(out[3].equal(id(u"c")));
  EXPECT_TRUE(out[4].isNonTerminalType(NonTerminal::Stmts));
}

TEST(ParseTree, RollOfAnElementIntoItsOwnVector) {
  std::vector<ParseTree> out{node(NonTerminal::IdList, {id(u"a"), id(u"b")})};
  // The tree being rolled lives in the vector it appends to, so growth can move it in the middle
  // of the walk. The old element stays in front, followed by a and b.
  out[0].roll(NonTerminal::IdList, out);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_TRUE(out[2].equal(id(u"b")));
}

TEST(ParseTree, LeftAndRightSkipChildrenWithoutTokens) {
  ParseTree const a = id(u"a");
  ParseTree const b = id(u"b");
  ParseTree const empty = node(NonTerminal::Stmts);
  // Empty lists stand at both ends, so the search has to go past the first and last child to find
  // a on the left and b on the right.
  ParseTree const tree = node(NonTerminal::Add, {empty, node(NonTerminal::Stmts, {a, b}), empty});
  EXPECT_EQ(tree.left(), &tree.child(1).child(0).token());
  EXPECT_EQ(tree.right(), &tree.child(1).child(1).token());
  // A tree lies where its leftmost token lies, not where its first child would be.
  EXPECT_EQ(tree.location(), a.token().location());
  EXPECT_EQ(a.left(), &a.token());
  EXPECT_EQ(a.right(), &a.token());
  // With no token anywhere below, both ends are null, so callers have to check before they
  // dereference.
  EXPECT_EQ(node(NonTerminal::Stmts, {empty}).left(), nullptr);
  EXPECT_EQ(node(NonTerminal::Stmts, {empty}).right(), nullptr);
  EXPECT_EQ(id(u"x", 7, 2).line(), 7u);
}

TEST(ParseTree, TypePredicates) {
  ParseTree const x = id(u"x");
  ParseTree const add = node(NonTerminal::Add);
  EXPECT_TRUE(x.isTerminalType(TokenId::ID));
  EXPECT_FALSE(x.isTerminalType(TokenId::NUMBER));
  // Asking about the other kind of node answers false. The predicate has to look at the kind
  // first, because code() on a terminal stops the process.
  EXPECT_FALSE(x.isNonTerminalType(NonTerminal::Case));
  EXPECT_TRUE(add.isNonTerminalType(NonTerminal::Add));
  EXPECT_FALSE(add.isNonTerminalType(NonTerminal::Sub));
  EXPECT_FALSE(add.isTerminalType(TokenId::ID));
}

class Collector : public ParseTreeVisitor {
 public:
  bool wants(TokenId::Value code) override { return code != TokenId::PLUS; }
  void visit(Token const& token) override { seen.push_back(token.text().str()); }
  std::vector<std::u16string> seen;
};

TEST(ParseTree, VisitorSeesTheWantedTokensLeftToRight) {
  // The shape of "a + b + c" with an empty list before c. The two PLUS tokens are refused by
  // wants() and so never reach visit(), and the empty list adds nothing.
  ParseTree const tree = node(NonTerminal::Add, {node(NonTerminal::Add, {id(u"a"), leaf(TokenId::PLUS, u""), id(u"b")}),
                                                 leaf(TokenId::PLUS, u""), node(NonTerminal::Stmts), id(u"c")});
  Collector collector;
  tree.visit(collector);
  EXPECT_EQ(collector.seen, (std::vector<std::u16string>{u"a", u"b", u"c"}));
}

}  // namespace
}  // namespace veltrix::compiler::core
