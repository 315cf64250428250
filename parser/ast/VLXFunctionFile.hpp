#pragma once

#include <boost/unordered_map.hpp>
#include <qdf/NbId.hpp>
#include <string>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/ImportStmt.hpp>
#include <veltrix/compiler/core/parser/ast/PackageEntityShim.hpp>
#include <veltrix/compiler/core/parser/ast/VLXFunction.hpp>

namespace veltrix::compiler::core {

// A parsed file holding one function: its imports in source order and its local
// functions under their names. Named after its main function.
class VELTRIX_CORE_API VLXFunctionFile : public PackageEntityShim<VLXFunctionFile> {
 public:
  VLXFunctionFile(VLXFunction const& vlxFunction, std::vector<ImportStmt> const& importStmts,
                  boost::unordered_map<qdf::NbId, VLXFunction> const& localVLXFunctions);

  VLXFunction const& vlxFunction() const;
  std::vector<ImportStmt> const& importStmts() const;
  boost::unordered_map<qdf::NbId, VLXFunction> const& localVLXFunctions() const;
  // The main function's name and ".vlx".
  std::u16string name() const override;
  // A comment line naming the file, the imports, the main function, a blank line,
  // then the local functions sorted by name text.
  std::u16string string(unsigned long indent, unsigned long step) const override;
  // The imports in order, the local functions by name, then the main function.
  bool localIsEquivalent(VLXFunctionFile const& other) const override;
  void accept(ASTVisitor<void>& visitor) const override;

 private:
  VLXFunction vlxFunction_;
  std::vector<ImportStmt> importStmts_;
  boost::unordered_map<qdf::NbId, VLXFunction> localVLXFunctions_;
};

}  // namespace veltrix::compiler::core
