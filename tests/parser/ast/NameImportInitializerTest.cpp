/*
 * Checks dotted names, import statements and class initializers: how each is built and printed,
 * and how equality and hash follow from the contents. Names made from text have no position, while
 * names made from located identifiers take that of the first, and the comparisons mix both to show
 * that positions do not count. Expected hashes are composed by hand from the hashes of the parts.
 */
#include <gtest/gtest.h>

#include <qdf/Hash.hpp>
#include <stdexcept>
#include <string>
#include <vector>
#include <veltrix/compiler/core/parser/ast/ClassInitializer.hpp>
#include <veltrix/compiler/core/parser/ast/ImportStmt.hpp>
#include <veltrix/compiler/core/parser/ast/Name.hpp>
#include <veltrix/compiler/core/parser/ast/NamedArgumentName.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ClassInitializerRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ImportStmtRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/NameRelations.hpp>

#include "DigestHelpers.hpp"
#include "StructureHelpers.hpp"

namespace ast_test {
namespace {

NamedArgument argument(char const* name, char const* value, bool colonEquals = false) {
  return NamedArgument(NamedArgumentName(variable(name)), number(value), colonEquals);
}

TEST(Name, TextPathAndPositions) {
  Name const abc("a.b.c");
  EXPECT_EQ(abc.string(), u"a.b.c");
  EXPECT_EQ(abc.path(), qdf::BasicNbIdPath<0>(path_of({"a", "b", "c"})));
  EXPECT_EQ(abc.ids().size(), 3u);
  EXPECT_EQ(abc.location(), qdf::Location());

  for (Name const& empty : {Name(""), Name(std::string()), Name(qdf::BasicNbIdPath<0>()), Name(idents({}))}) {
    EXPECT_EQ(empty.string(), u"");
    EXPECT_TRUE(empty.path().empty());
    EXPECT_EQ(empty.location(), qdf::Location());
    EXPECT_EQ(empty.line(), 0u);
    EXPECT_EQ(hash(empty), 0xe6546b64ULL);
  }

  // Located identifiers: where the first begins.
  Name const located(idents({"p", "q"}, 7));
  EXPECT_EQ(located.location(), at(7, 0));
  EXPECT_EQ(located.line(), 7u);
  EXPECT_EQ(located.string(), u"p.q");
}

TEST(Name, SharesWhatItIsGiven) {
  auto const ids = idents({"a", "b"});
  Name const name(ids);
  EXPECT_TRUE(name.ids().shares(ids));
  // The path is its own, not shared with a later one.
  EXPECT_FALSE(name.path().sameObject(name.path()));
}

TEST(Name, RefusesTextThatIsNoDottedName) {
  // An empty part, a final dot and a leading digit are refused, although the empty text as a whole
  // is a valid name.
  EXPECT_THROW(Name("a..b"), qdf::InvalidNbId);
  EXPECT_THROW(Name("a."), qdf::InvalidNbId);
  EXPECT_THROW(Name(std::string("1a")), qdf::InvalidNbId);
  // The cast selects the constructor that takes a char const*, where a null pointer is reported as
  // a logic error.
  expect_logic_error([] { Name(static_cast<char const*>(nullptr)); },
                     "Internal error: empty pointer handed to a name.");
}

TEST(Name, EqualByTextsInOrder) {
  Name const fromText("a.b");
  Name const fromSource(idents({"a", "b"}, 3));
  EXPECT_TRUE(equal(fromText, fromSource));
  EXPECT_EQ(hash(fromText), hash(fromSource));
  EXPECT_EQ(hash(fromText), qdf::hash_fold(0, qdf::hash_fold(0, ident_hash("a"), ident_hash("b"))));

  // A longer name, another last part, a prefix, the parts swapped and the empty name, each
  // compared both ways.
  for (char const* other : {"a.b.c", "a.c", "a", "b.a", ""}) {
    EXPECT_FALSE(equal(fromText, Name(other))) << other;
    EXPECT_FALSE(equal(Name(other), fromText)) << other;
  }
  EXPECT_TRUE(equal(Name(""), Name(qdf::BasicNbIdPath<0>())));
}

TEST(ImportStmt, PrintsAtItsIndentation) {
  Name const xy("x.y");
  // The argument counts spaces, and the flag adds the final .* to the name. No semicolon or line
  // break is printed, so whoever writes a file has to add them.
  EXPECT_EQ(ImportStmt(xy, true, at(1, 0)).string(4), u"    import x.y.*");
  EXPECT_EQ(ImportStmt(xy, false, at(1, 0)).string(4), u"    import x.y");
  EXPECT_EQ(ImportStmt(xy, false, at(1, 0)).string(0), u"import x.y");
  EXPECT_EQ(ImportStmt(xy, true, at(1, 0)).string(0), u"import x.y.*");
}

TEST(ImportStmt, EqualByNameThenFlag) {
  Name const xy("x.y");
  ImportStmt const here(xy, true, at(1, 0));
  ImportStmt const there(Name(idents({"x", "y"}, 9)), true, at(9, 4));
  EXPECT_TRUE(detail::NodeAccess::sameRecord(here.importName(), xy));
  EXPECT_EQ(here.location(), at(1, 0));
  EXPECT_EQ(there.line(), 9u);

  EXPECT_TRUE(equal(here, there));
  EXPECT_EQ(hash(here), hash(there));
  EXPECT_EQ(hash(here), qdf::hash_fold(0, hash(xy), 1, 0));
  EXPECT_FALSE(equal(here, ImportStmt(xy, false, at(1, 0))));
  EXPECT_FALSE(equal(here, ImportStmt(Name("x.z"), true, at(1, 0))));
}

TEST(ClassInitializer, PrintsNameAndArguments) {
  // Without arguments the parentheses are left out as well.
  EXPECT_EQ(ClassInitializer(Name("Base"), {}).string(), u"Base");
  EXPECT_EQ(ClassInitializer(Name("lib.Base"), {argument("a", "1"), argument("b", "2", true)}).string(),
            u"lib.Base(a = 1, b := 2)");
}

TEST(ClassInitializer, EqualByHashThenNameThenArguments) {
  std::vector<NamedArgument> const args{argument("a", "1"), argument("b", "2", true)};
  ClassInitializer const base(Name("Base"), args);
  ClassInitializer const again(Name(idents({"Base"}, 2)), {argument("a", "1"), argument("b", "2", true)});
  EXPECT_TRUE(equal(base, again));
  EXPECT_EQ(hash(base), hash(again));
  // The arguments are folded into one number first, which then follows the hash of the name.
  EXPECT_EQ(hash(base),
            qdf::hash_fold(0, hash(Name("Base")), qdf::hash_fold(0, hash_value(args[0]), hash_value(args[1]))));

  struct Case {
    char const* what;
    ClassInitializer other;
  };
  // Each case changes one thing against Base(a = 1, b := 2); "another flag" differs only in
  // writing b = 2.
  Case const unequal[] = {
      {"another name", ClassInitializer(Name("Other"), args)},
      {"no arguments", ClassInitializer(Name("Base"), {})},
      {"one argument fewer", ClassInitializer(Name("Base"), {args[0]})},
      {"another flag", ClassInitializer(Name("Base"), {argument("a", "1"), argument("b", "2")})},
      {"another value", ClassInitializer(Name("Base"), {argument("a", "1"), argument("b", "3", true)})},
  };
  for (auto const& c : unequal) {
    EXPECT_FALSE(equal(base, c.other)) << c.what;
    EXPECT_FALSE(equal(c.other, base)) << c.what;
  }

  // A copy keeps the cached hash.
  ClassInitializer const copy = base;
  // The calls to hash(base) above filled the cache before the copy was made, so the word can be
  // read from the copy without hashing it. The copy has to come after them.
  EXPECT_EQ(detail::NodeAccess::hashWord(copy).load(), hash(base));
}

}  // namespace
}  // namespace ast_test
