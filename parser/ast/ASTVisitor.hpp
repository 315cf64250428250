#pragma once

#include <veltrix/compiler/core/export.hpp>

namespace veltrix::compiler::core {

class VELTRIX_CORE_API Directory;
class VELTRIX_CORE_API ModelFile;
class VELTRIX_CORE_API VLXFunctionFile;

// What walks package entities; only the void form exists.
template <class Result>
class ASTVisitor;

template <>
class VELTRIX_CORE_API ASTVisitor<void> {
 public:
  virtual ~ASTVisitor();
  virtual void visit(Directory const& directory) = 0;
  virtual void visit(ModelFile const& file) = 0;
  virtual void visit(VLXFunctionFile const& file) = 0;
};

}  // namespace veltrix::compiler::core
