#include <veltrix/compiler/core/parser/ast/build/ASTBuilder.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/BuildFunctions.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/TreeAccess.hpp>
#include <veltrix/compiler/core/parser/parse/detail/ChildPositions.hpp>

namespace veltrix::compiler::core {

// ImportStmtList: {IMPORT TypeSpecifier [.*]}: the form with ".*" has the
// third child.
std::vector<ImportStmt> ASTBuilder::buildImports(ParseTree const& list) const {
  using Shape = children::ImportStmt;
  std::vector<ImportStmt> imports;
  for (std::size_t i = 0, n = ptree::count(list); i < n; ++i) {
    ParseTree const& statement = ptree::node_child(list, i, Shape::code);
    bool const unqualified = statement.count() == Shape::count_unqualified;
    qdf::Location const location = ptree::token_child(statement, Shape::keyword).location();
    ImportStmt import(buildTypeSpecifier(ptree::node_child(statement, Shape::name)), unqualified, location);
    append_out_of_line(imports, std::move(import));
  }
  return imports;
}

}  // namespace veltrix::compiler::core
