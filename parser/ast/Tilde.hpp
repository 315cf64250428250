#pragma once

#include <qdf/Location.hpp>
#include <qdf/Range.hpp>
#include <string>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

// The placeholder "~" for an ignored output in an identifier list; all
// placeholders are equal.
class VELTRIX_CORE_API Tilde : public detail::RecordNode<Tilde, detail::IgnoreValue<qdf::Range>> {  // range
 public:
  explicit Tilde(qdf::Range const& range);
  VELTRIX_AST_RECORD_NODE(Tilde);

  qdf::Range range() const;
  // The begin of the range.
  qdf::Location location() const;
  unsigned long line() const;

  // "~".
  static std::u16string ctor();
  std::u16string string() const;
};

}  // namespace veltrix::compiler::core
