#pragma once

#include <iosfwd>
#include <string>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/ASTVisitor.hpp>

namespace veltrix::compiler::core {

// One thing a package on disk holds: a file of a model, a file of a
// function, or a directory of further entities. Entities never change after
// construction and are shared through boost::shared_ptr.
class VELTRIX_CORE_API PackageEntity {
 public:
  PackageEntity() = default;
  virtual ~PackageEntity();

  virtual std::u16string name() const = 0;
  // The text written to disk for this entity, starting at `indent` blanks.
  virtual std::u16string string(unsigned long indent, unsigned long step) const = 0;
  // Whether `other` is of the same kind and says the same thing, wherever
  // its text stood.
  virtual bool isEquivalent(PackageEntity const& other) const = 0;
  virtual void accept(ASTVisitor<void>& visitor) const = 0;
};

// string(0, 2) in the local narrow encoding: the bytes of the file.
VELTRIX_CORE_API std::ostream& operator<<(std::ostream& out, PackageEntity const& entity);

}  // namespace veltrix::compiler::core
