#pragma once

#include <qdf/Exception.hpp>
#include <qdf/FileName.hpp>
#include <qdf/LineColumn.hpp>
#include <qdf/Message.hpp>
#include <veltrix/compiler/core/parser/parse/ParseDiagnostics.hpp>

namespace veltrix::compiler::core::detail {

[[noreturn, gnu::cold, gnu::noinline]] inline void line_column_too_large(qdf::FileName const& fileName) {
  throw qdf::MessageException(
      qdf::Message(quadrel::veltrix::compiler::core::parse::LineColumnTooLarge(fileName.str())));
}

// The line and column that `lookup` answers. A position beyond what
// qdf::LineColumn holds is reported to the caller as the parse error
// LineColumnTooLarge of the file, not as the support library's exception.
template <class Lookup>
qdf::LineColumn line_column_in(qdf::FileName const& fileName, Lookup&& lookup) {
  try {
    return lookup();
  } catch (qdf::LineColumn::ValueTooLarge const&) {
    line_column_too_large(fileName);
  }
}

}  // namespace veltrix::compiler::core::detail
