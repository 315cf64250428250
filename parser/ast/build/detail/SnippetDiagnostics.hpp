#pragma once

#include <qdf/Exception.hpp>
#include <qdf/Message.hpp>
#include <veltrix/compiler/core/parser/ast/AstDiagnostics.hpp>

namespace veltrix::compiler::core {

// The unlocated diagnostic `Diag` with its one text, made but not thrown:
// the snippet parsers name the text they were given, not a place in it.
template <class Diag, class Text>
qdf::MessageException make_unlocated_exception(Text const& text) {
  return qdf::MessageException(qdf::Message(Diag(text)));
}

}  // namespace veltrix::compiler::core
