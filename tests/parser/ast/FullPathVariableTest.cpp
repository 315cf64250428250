#include <gtest/gtest.h>

#include <qdf/Hash.hpp>
#include <veltrix/compiler/core/parser/ast/ExprPrinter.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/NamePrinter.hpp>
#include <veltrix/compiler/core/parser/ast/UniquePathConversions.hpp>

#include "AstHelpers.hpp"

namespace ast_test {
namespace {

UniquePath const memberBase{UniquePathElement(MemberPathElement(1)), UniquePathElement(BaseClassPathElement())};
UniquePath const arrayStep{UniquePathElement(ArrayMemberPathElement(2, 3))};

TEST(FullPathVariable, UserFormPrintsTheOriginalVariable) {
  FullPathVariable const remembered(memberBase, boost::none, variable("speed"), span(0, 0, 5));
  FullPathVariable const bare(memberBase, boost::none, boost::none, span(0, 0, 5));
  ToStringContext user;
  user.asUserStr(true);
  EXPECT_EQ(to_string(Expr(remembered), user), u"speed");
  EXPECT_EQ(to_string(Expr(bare), user), u"internal_full_path__(member(1).base)");
  EXPECT_EQ(to_string(Expr(remembered)), u"internal_full_path__(member(1).base)");
}

TEST(FullPathVariable, OriginalVariableAndRangeTakeNoPart) {
  FullPathVariable const a({memberBase, arrayStep}, boost::none, variable("speed"), span(0, 0, 5));
  FullPathVariable const b({memberBase, arrayStep}, boost::none, boost::none, span(3, 1, 2));
  EXPECT_TRUE(a == b);
  EXPECT_EQ(compare(a, b), 0);
  EXPECT_EQ(hash_value(a), hash_value(b));

  auto const steps = [](UniquePath const& path) {
    std::uint64_t h = 0;
    for (UniquePathElement const& step : path) h = qdf::hash_fold(h, hash_value(step));
    return h;
  };
  std::uint64_t const paths = qdf::hash_fold(qdf::hash_fold(0, steps(memberBase)), steps(arrayStep));
  EXPECT_EQ(hash_value(a), qdf::hash_fold(0, paths, 0xFFFFFFFFFFFFFFFFULL, 0, 0));
}

TEST(FullPathVariable, EmptySubscriptsPrintAsNoneYetDiffer) {
  FullPathVariable const absent(memberBase, boost::none, boost::none, qdf::Range());
  FullPathVariable const empty(memberBase, ParenSubs({}, qdf::Range()), boost::none, qdf::Range());
  EXPECT_EQ(to_string(Expr(absent)), to_string(Expr(empty)));
  EXPECT_FALSE(absent == empty);
  EXPECT_EQ(compare(absent, empty), 1);
  EXPECT_NE(hash_value(absent), hash_value(empty));
}

TEST(FullPathVariable, PrintedPathsReadBackAsTheSamePaths) {
  for (std::vector<UniquePath> const& paths :
       {std::vector<UniquePath>{memberBase}, std::vector<UniquePath>{memberBase, arrayStep},
        std::vector<UniquePath>{}}) {
    // The printer writes one path alone and any other number as one matrix row.
    std::vector<std::vector<Expr>> rows;
    if (!paths.empty()) rows.emplace_back();
    for (UniquePath const& path : paths) rows[0].push_back(to_expr(path));
    Expr const argument = paths.size() == 1 ? rows[0][0] : Expr(MatrixExpr(rows, qdf::Range()));
    std::vector<UniquePath> const readBack = to_unique_paths(argument);
    EXPECT_TRUE(FullPathVariable(readBack, boost::none, boost::none, qdf::Range()) ==
                FullPathVariable(paths, boost::none, boost::none, qdf::Range()));
  }
}

}  // namespace
}  // namespace ast_test
