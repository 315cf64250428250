#pragma once

#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/PackageEntity.hpp>

namespace veltrix::compiler::core {

// The equivalence of one kind of entity: an entity of another kind is never
// equivalent; one of this kind is compared by localIsEquivalent. Made only
// for the three entity classes, in its source.
template <class Entity>
class VELTRIX_CORE_API PackageEntityShim : public PackageEntity {
 public:
  bool isEquivalent(PackageEntity const& other) const override;
  virtual bool localIsEquivalent(Entity const& other) const = 0;
};

extern template class VELTRIX_CORE_API PackageEntityShim<Directory>;
extern template class VELTRIX_CORE_API PackageEntityShim<ModelFile>;
extern template class VELTRIX_CORE_API PackageEntityShim<VLXFunctionFile>;

}  // namespace veltrix::compiler::core
