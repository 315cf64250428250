#pragma once

#include <qdf/Location.hpp>
#include <string>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/IdentValuePair.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/MemberAnnotation.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

// annotations entries end: the attribute pairs of the model itself (class
// annotations) and of its members, each kind in source order; how the two
// kinds were interleaved is not kept. Held by value. Its equality and hash
// are internal (detail/AnnotationsBlockRelations.hpp): hashes first, then
// both lists; the location takes no part.
class VELTRIX_CORE_API AnnotationsBlock
    : public detail::ValueNode<AnnotationsBlock, detail::Field<"classAnnotations", std::vector<IdentValuePair>>,
                               detail::Field<"annotations", std::vector<MemberAnnotation>>,
                               detail::Field<"location", detail::IgnoreValue<qdf::Location>>> {
 public:
  // `location` is where the keyword stands.
  AnnotationsBlock(std::vector<IdentValuePair> const& classAnnotations,
                   std::vector<MemberAnnotation> const& annotations, qdf::Location const& location);

  std::vector<IdentValuePair> const& classAnnotations() const;
  std::vector<MemberAnnotation> const& annotations() const;
  qdf::Location location() const;
  // "annotations", each class annotation on a line of the block's own
  // indentation without ";", then each member annotation one step deeper,
  // and "end", with no line end after it.
  std::u16string string(unsigned long indent, unsigned long step) const;
};

}  // namespace veltrix::compiler::core
