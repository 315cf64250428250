#pragma once

#include <boost/shared_ptr.hpp>
#include <string>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/PackageEntityShim.hpp>

namespace veltrix::compiler::core {

// A directory of a package: its name as given and its entries in order,
// shared with whoever else holds them. The empty name stands for the
// directory a printer starts in.
class VELTRIX_CORE_API Directory : public PackageEntityShim<Directory> {
 public:
  // Raises std::invalid_argument for a null entry.
  Directory(std::u16string const& name, std::vector<boost::shared_ptr<PackageEntity>> entities);

  std::u16string name() const override;
  std::vector<boost::shared_ptr<PackageEntity>> const& entities() const;
  unsigned long numberEntities() const;
  // The name, a blank line, then each entry one step deeper and a line end.
  std::u16string string(unsigned long indent, unsigned long step) const override;
  // The same name (code units, no case folding), the same count, and the
  // entries equivalent pair by pair in order.
  bool localIsEquivalent(Directory const& other) const override;
  void accept(ASTVisitor<void>& visitor) const override;

 private:
  std::u16string name_;
  std::vector<boost::shared_ptr<PackageEntity>> entities_;
};

}  // namespace veltrix::compiler::core
