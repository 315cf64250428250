/*
 * Stores an import statement and prints it. The writing is done by an append function that adds to
 * a buffer, so the statement can be placed after text already there, while string() returns the
 * text on its own.
 */
#include <veltrix/compiler/core/parser/ast/ImportStmt.hpp>
#include <veltrix/compiler/core/parser/ast/detail/BlockText.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ImportStmtRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/NameRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>

namespace veltrix::compiler::core {

ImportStmt::ImportStmt(Name const& importName, bool unqualified, qdf::Location const& location)
    : RecordNode(std::in_place, importName, unqualified, location) {}
VELTRIX_AST_DEFINE_RECORD_NODE(ImportStmt);
VELTRIX_AST_DEFINE_INTERNAL_RELATIONS(ImportStmt, equal, hash);

Name const& ImportStmt::importName() const { return field<"importName">(); }
bool ImportStmt::isUnqualified() const { return field<"unqualified">(); }
qdf::Location ImportStmt::location() const { return field<"location">().value(); }
// Derived from the stored location on each call, so there is no second line number to keep in
// step.
unsigned long ImportStmt::line() const { return location().lineColumn().line(); }

// Keeps what out already holds. For the name a.b, unqualified, with an indent of 2, it adds two
// blanks and then import a.b.*
void detail::append(std::u16string& out, ImportStmt const& import, unsigned long indent) {
  append_blanks(out, indent);
  out += u"import ";
  append(out, import.importName());
  if (import.isUnqualified()) out += u".*";
}

std::u16string ImportStmt::string(unsigned long indent) const { return detail::printed(*this, indent); }

}  // namespace veltrix::compiler::core
