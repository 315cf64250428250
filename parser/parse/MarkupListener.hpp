#pragma once

#include <memory>
#include <qdf/LineColumn.hpp>
#include <string>
#include <veltrix/compiler/core/export.hpp>

namespace veltrix::compiler::core {

// Receives the comments of a text as the lexer passes them: plain, block and
// code-pad comments and continuations with what follows them on their line.
// The lexer keeps its own clone, so a listener is handed over by reference.
class VELTRIX_CORE_API MarkupListener {
 public:
  MarkupListener() = default;
  virtual ~MarkupListener() = default;

  // The comment's text as written and where it starts.
  virtual void notify(std::u16string const& text, qdf::LineColumn const& position) = 0;
  virtual std::unique_ptr<MarkupListener> clone() const = 0;

 protected:
  // For the clone of a derived listener; slicing copies stay impossible.
  MarkupListener(MarkupListener const&) = default;
  MarkupListener& operator=(MarkupListener const&) = default;
};

}  // namespace veltrix::compiler::core
