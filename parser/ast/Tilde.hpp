#pragma once

#include <qdf/Range.hpp>
#include <string>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Located.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

// The placeholder "~" for an ignored output in an identifier list; all
// placeholders are equal.
class VELTRIX_CORE_API Tilde
    : public detail::RecordNode<Tilde, detail::Field<"range", detail::IgnoreValue<qdf::Range>>>,
      public detail::Located<Tilde> {
 public:
  explicit Tilde(qdf::Range const& range);
  VELTRIX_AST_RECORD_NODE(Tilde);

  unsigned long line() const;

  // "~".
  static std::u16string ctor();
  std::u16string string() const;
};

VELTRIX_AST_FAMILY(Tilde);

}  // namespace veltrix::compiler::core
