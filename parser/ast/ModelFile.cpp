#include <veltrix/compiler/core/parser/ast/ModelFile.hpp>
#include <veltrix/compiler/core/parser/ast/detail/FileEntity.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ModelRelations.hpp>

namespace veltrix::compiler::core {

ModelFile::ModelFile(Model const& model, std::vector<ImportStmt> const& importStmts,
                     boost::unordered_map<qdf::NbId, VLXFunction> const& localVLXFunctions)
    : model_(model), importStmts_(importStmts), localVLXFunctions_(localVLXFunctions) {}

Model const& ModelFile::model() const { return model_; }

std::vector<ImportStmt> const& ModelFile::importStmts() const { return importStmts_; }

boost::unordered_map<qdf::NbId, VLXFunction> const& ModelFile::localVLXFunctions() const { return localVLXFunctions_; }

std::u16string ModelFile::name() const { return detail::file_name(model_.name()); }

std::u16string ModelFile::string(unsigned long indent, unsigned long step) const {
  return detail::file_text(name(), importStmts_, model_.string(indent, step), localVLXFunctions_, indent, step);
}

bool ModelFile::localIsEquivalent(ModelFile const& other) const {
  return detail::equal_file_parts(importStmts_, localVLXFunctions_, other.importStmts_, other.localVLXFunctions_) &&
         detail::InternalRelations<Model>::equal(model_, other.model_);
}

void ModelFile::accept(ASTVisitor<void>& visitor) const { visitor.visit(*this); }

}  // namespace veltrix::compiler::core
