#pragma once

#include <tk/filesystem.hpp>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/ASTVisitor.hpp>
#include <veltrix/compiler/core/parser/ast/PackageEntity.hpp>

namespace veltrix::compiler::core {

// Writes package entities below a root directory: a Directory becomes a new
// directory, a file entity a new ".vlx" file holding its text at indent 0.
// It never overwrites, opens or follows what is already at a target, and
// accepts only names that stay one entry inside their directory; failures
// raise CodeGenExistingDir, CodeGenExistingFile or FailToOpenFile with the
// path. The run stops at the first failure, keeping the directories and
// complete files written before it; a file that could not be written whole
// is removed.
class VELTRIX_CORE_API VlxFilePrinter : public ASTVisitor<void> {
 public:
  using Path = tk::filesystem::basic_path<char, char16_t, tk::filesystem::detail::path_traits<char, char16_t>>;

  // Touches nothing on disk.
  explicit VlxFilePrinter(Path const& root);
  ~VlxFilePrinter() override;

  // A directory is made inside the root, a file entity written into it.
  void printFile(PackageEntity const& entity);

  // Makes the directory, then writes its entries into it. The empty name
  // stands for the current directory itself.
  void visit(Directory const& directory) override;
  void visit(ModelFile const& file) override;
  void visit(VLXFunctionFile const& file) override;

 private:
  void writeFile(PackageEntity const& file) const;

  // The root, or the directory whose entries are being written.
  Path current_;
};

}  // namespace veltrix::compiler::core
