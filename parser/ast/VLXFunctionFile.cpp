/*
 * Holds a main function with its file's imports and local functions, and names, prints, compares
 * and dispatches them as one unit. The three parts are stored at construction, and the methods
 * here only read them. File naming, layout and the comparison of imports and local functions are
 * left to detail helpers; the main function is turned into text first and passed in finished.
 */
#include <veltrix/compiler/core/parser/ast/VLXFunctionFile.hpp>
#include <veltrix/compiler/core/parser/ast/detail/FileEntity.hpp>
#include <veltrix/compiler/core/parser/ast/detail/VLXFunctionRelations.hpp>

namespace veltrix::compiler::core {

VLXFunctionFile::VLXFunctionFile(VLXFunction const& vlxFunction, std::vector<ImportStmt> const& importStmts,
                                 boost::unordered_map<qdf::NbId, VLXFunction> const& localVLXFunctions)
    : vlxFunction_(vlxFunction), importStmts_(importStmts), localVLXFunctions_(localVLXFunctions) {}

VLXFunction const& VLXFunctionFile::vlxFunction() const { return vlxFunction_; }

std::vector<ImportStmt> const& VLXFunctionFile::importStmts() const { return importStmts_; }

boost::unordered_map<qdf::NbId, VLXFunction> const& VLXFunctionFile::localVLXFunctions() const {
  return localVLXFunctions_;
}

std::u16string VLXFunctionFile::name() const { return detail::file_name(vlxFunction_.name()); }

std::u16string VLXFunctionFile::string(unsigned long indent, unsigned long step) const {
  return detail::file_text(name(), importStmts_, vlxFunction_.string(indent, step), localVLXFunctions_, indent, step);
}

bool VLXFunctionFile::localIsEquivalent(VLXFunctionFile const& other) const {
  // The && stops at the first difference, so the main functions are compared only when the imports
  // and local functions already match.
  return detail::equal_file_parts(importStmts_, localVLXFunctions_, other.importStmts_, other.localVLXFunctions_) &&
         detail::InternalRelations<VLXFunction>::equal(vlxFunction_, other.vlxFunction_);
}

// Here *this has the static type VLXFunctionFile, which selects the visitor's overload for
// function files.
void VLXFunctionFile::accept(ASTVisitor<void>& visitor) const { visitor.visit(*this); }

}  // namespace veltrix::compiler::core
