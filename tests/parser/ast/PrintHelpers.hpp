#pragma once

#include <exception>
#include <qdf/AsciiString.hpp>
#include <qdf/FileName.hpp>
#include <qdf/Warning.hpp>
#include <string>
#include <tk/i18n.hpp>
#include <veltrix/compiler/core/parser/parse/Parser.hpp>

namespace ast_test {

// What the parser says about the text of a file: the first error or
// warning, or nothing when it reads the text silently.
inline std::string file_complaint(std::string const& text) {
  std::string warning;
  qdf::Warning::ScopedHandler const capture([&](qdf::Message const&) { warning = "a warning"; });
  try {
    veltrix::compiler::core::Parser parser(qdf::AsciiString(text), qdf::FileName(u"M.vlx"));
    parser.parse();
  } catch (std::exception const& e) {
    return e.what();
  }
  return warning;
}

// The same for a model whose one equation is `equation`.
inline std::string parse_complaint(std::string const& equation) {
  return file_complaint("component M\nequations\n  " + equation + ";\nend\nend\n");
}

// The same for the equation that a printed text is on its own.
inline std::string printed_complaint(std::u16string const& text) { return parse_complaint(tk::i18n::to_string(text)); }

// The same for the model M whose body is the printed block.
inline std::string block_complaint(std::u16string const& block) {
  return file_complaint("component M\n" + tk::i18n::to_string(block) + "\nend\n");
}

}  // namespace ast_test
