#pragma once

#include <gtest/gtest.h>

#include <boost/optional.hpp>
#include <cstddef>
#include <qdf/FileName.hpp>
#include <qdf/MessageId.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>
#include <veltrix/compiler/core/parser/parse/Parser.hpp>
#include <veltrix/compiler/core/setup/SetupPrinter.hpp>
#include <veltrix/compiler/core/setup/SimpleSetupConversion.hpp>

#include "parser/ast/build/BuildHelpers.hpp"

namespace veltrix::compiler::core::setup_test {

inline constexpr char16_t const file_name[] = u"M.vlx";
// The line, counted from 0, of the first line of a body in setup_text.
inline constexpr unsigned long first_body_line = 2;

inline std::string setup_text(std::string_view body) {
  return "component M\nfunction setup\n" + std::string(body) + "\nend\nend\n";
}

// The setup function of the first model section that is one, as the builder
// keeps it; the default tree when there is none.
inline ParseTree setup_of(ParseTree const& root) {
  ParseTree const& model = root.child(1);
  for (std::size_t i = 4; i < model.count(); ++i)
    if (model.child(i).isNonTerminalType(NonTerminal::NonExprStmt)) return model.child(i);
  return ParseTree();
}

using build_test::parse_file;

// The setup function whose body is `body`.
inline ParseTree setup_function(std::string_view body) { return setup_of(parse_file(setup_text(body), file_name)); }

// The statements of the body, as the parser keeps them.
inline ParseTree body_of(ParseTree const& setupFunction) { return setupFunction.child(0).child(5); }

// The parse tree of the expression `text`, assigned in a setup function.
inline ParseTree expression_tree(std::string_view text) {
  ParseTree const function = setup_function("x = " + std::string(text) + ";");
  return body_of(function).child(0).child(0).child(2);
}

// myErr('id', 'text') and myWarn('id', 'text') make error and warning
// statements; every call is counted, the arguments of the last kept.
struct Lookup {
  std::vector<std::string> asked;
  std::vector<std::u16string> arguments;

  static boost::variant<SimpleSetupErrorStmt, SimpleSetupWarningStmt> made(bool error,
                                                                           std::vector<std::u16string> const& texts) {
    qdf::MessageId const id = texts.empty() ? qdf::MessageId() : *qdf::MessageId::make(texts[0]);
    std::u16string const text = texts.size() > 1 ? texts[1] : std::u16string();
    qdf::Range const somewhere(qdf::Location(qdf::FileName(u"elsewhere"), qdf::LineColumn(99, 9)));
    if (error) return SimpleSetupErrorStmt(id, text, somewhere);
    return SimpleSetupWarningStmt(id, text, somewhere);
  }

  SetupMessageLookup function() {
    return [this](qdf::NbId const& name) -> boost::optional<SetupMessageBuilder> {
      asked.push_back(name.str());
      if (name.view() != "myErr" && name.view() != "myWarn") return boost::none;
      bool const error = name.view() == "myErr";
      return SetupMessageBuilder([this, error](std::vector<std::u16string> const& texts) {
        arguments = texts;
        return made(error, texts);
      });
    };
  }
};

inline SimpleSetupStmt converted(std::string_view body) {
  Lookup lookup;
  return to_simple_setup_stmt(setup_function(body), lookup.function());
}

template <class Statement>
std::string printed(Statement const& statement, unsigned long level = 0) {
  std::ostringstream os;
  out(os, statement, level);
  return os.str();
}

}  // namespace veltrix::compiler::core::setup_test
