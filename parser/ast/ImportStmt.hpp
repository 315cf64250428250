#pragma once

#include <qdf/Location.hpp>
#include <string>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Name.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

// import a.b (qualified: the one name) or import a.b.* (unqualified:
// everything under it). Its equality and hash are internal
// (detail/ImportStmtRelations.hpp): the name, then the flag; the location
// takes no part.
class VELTRIX_CORE_API ImportStmt
    : public detail::RecordNode<ImportStmt, detail::Field<"importName", Name>, detail::Field<"unqualified", bool>,
                                detail::Field<"location", detail::IgnoreValue<qdf::Location>>> {
 public:
  // Shares the name; `location` is where the statement stands.
  ImportStmt(Name const& importName, bool unqualified, qdf::Location const& location);
  VELTRIX_AST_RECORD_NODE(ImportStmt);

  Name const& importName() const;
  bool isUnqualified() const;
  qdf::Location location() const;
  unsigned long line() const;
  // `indent` blanks, "import ", the name and ".*" when unqualified; no ";",
  // which the file's printer writes.
  std::u16string string(unsigned long indent) const;
};

}  // namespace veltrix::compiler::core
