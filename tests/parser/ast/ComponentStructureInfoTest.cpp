#include <gtest/gtest.h>

#include <veltrix/compiler/core/parser/ast/ComponentStructureInfo.hpp>

#include "BodyHelpers.hpp"

namespace ast_test {
namespace {

TEST(ComponentStructureInfo, KeepsItsFourListsInOrderAndSharesTheBlocks) {
  ComponentStructureInfo const none({}, {}, {}, {});
  EXPECT_EQ(none.numOfImports(), 0u);
  EXPECT_EQ(none.numOfDeclarationBlocks(), 0u);
  EXPECT_TRUE(none.importStmts().empty());
  EXPECT_TRUE(none.connectionBlocks().empty());
  EXPECT_TRUE(none.branchBlocks().empty());

  DeclarationBlock const children(MemberType::COMPONENT, {}, {}, qdf::Location());
  ConnectionBlock const wiring = connections();
  ComponentStructureInfo const info(
      {ImportStmt(Name("a.b"), false, qdf::Location()), ImportStmt(Name("c"), true, qdf::Location())},
      {children, parameters()}, {wiring}, {branches(), branches()});
  EXPECT_EQ(info.numOfImports(), 2u);
  EXPECT_TRUE(info.importStmt(1).isUnqualified());
  EXPECT_EQ(info.importStmts().size(), 2u);
  EXPECT_EQ(info.numOfDeclarationBlocks(), 2u);
  EXPECT_EQ(info.declarationBlock(0).type(), MemberType::COMPONENT);
  ASSERT_EQ(info.connectionBlocks().size(), 1u);
  EXPECT_TRUE(detail::NodeAccess::sameRecord(info.connectionBlocks()[0], wiring));
  EXPECT_EQ(info.branchBlocks().size(), 2u);
  ComponentStructureInfo const copy = info;
  EXPECT_TRUE(detail::NodeAccess::sameRecord(copy.connectionBlocks()[0], wiring));
}

}  // namespace
}  // namespace ast_test
