#pragma once

#include <boost/unordered_map.hpp>
#include <qdf/NbId.hpp>
#include <string>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/ImportStmt.hpp>
#include <veltrix/compiler/core/parser/ast/Model.hpp>
#include <veltrix/compiler/core/parser/ast/PackageEntityShim.hpp>
#include <veltrix/compiler/core/parser/ast/VLXFunction.hpp>

namespace veltrix::compiler::core {

// A parsed file holding one model: its imports in source order and its local
// functions under their names. Named after the model.
class VELTRIX_CORE_API ModelFile : public PackageEntityShim<ModelFile> {
 public:
  ModelFile(Model const& model, std::vector<ImportStmt> const& importStmts,
            boost::unordered_map<qdf::NbId, VLXFunction> const& localVLXFunctions);

  Model const& model() const;
  std::vector<ImportStmt> const& importStmts() const;
  boost::unordered_map<qdf::NbId, VLXFunction> const& localVLXFunctions() const;
  // The model's name and ".vlx".
  std::u16string name() const override;
  // A comment line naming the file, the imports, the model, a blank line,
  // then the local functions sorted by name text.
  std::u16string string(unsigned long indent, unsigned long step) const override;
  // The imports in order, the local functions by name, then the model.
  bool localIsEquivalent(ModelFile const& other) const override;
  void accept(ASTVisitor<void>& visitor) const override;

 private:
  Model model_;
  std::vector<ImportStmt> importStmts_;
  boost::unordered_map<qdf::NbId, VLXFunction> localVLXFunctions_;
};

}  // namespace veltrix::compiler::core
