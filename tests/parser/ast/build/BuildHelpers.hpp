#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <qdf/FileBuffer.hpp>
#include <qdf/FileName.hpp>
#include <qdf/LocationException.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <tk/i18n.hpp>
#include <tk/utf.hpp>
#include <vald2/core/ValueTokensToValue.hpp>
#include <variant>
#include <vector>
#include <veltrix/compiler/core/parser/ast/ExprPrinter.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/build/ASTBuilder.hpp>
#include <veltrix/compiler/core/parser/parse/Parser.hpp>
#include <veltrix/compiler/core/parser/parse/detail/ChildPositions.hpp>

namespace build_test {

using namespace veltrix::compiler::core;

inline ASTBuilder const& plain_builder() {
  static ASTBuilder const builder;
  return builder;
}

inline ASTBuilder const& converting_builder() {
  static ASTBuilder const builder{vald2::core::ValueTokensToValue()};
  return builder;
}

// The tree of a whole file `text` (UTF-8) named `file`.
inline ParseTree parse_file(std::string_view text, std::u16string const& file = u"M.vlx") {
  auto const units = std::make_shared<std::vector<char16_t> const>([&] {
    std::u16string const wide = tk::utf::utf8_to_utf16(std::string(text));
    return std::vector<char16_t>(wide.begin(), wide.end());
  }());
  Parser parser(qdf::FileBuffer<char16_t>(qdf::FileName(file), units));
  return parser.parse();
}

// The text of the sample model `name` of examples/models.
inline std::string sample(char const* name) {
  std::ifstream in(std::string(VELTRIX_EXAMPLE_MODELS) + "/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The tree of a component whose equations section holds `equations` (UTF-8,
// items on their own lines), from line 3 of the file M.vlx on.
inline ParseTree parse_component(std::string_view equations) {
  return parse_file("component M\nequations\n" + std::string(equations) + "\nend\nend\n");
}

// The `nth` node (from 0) of `code` in `root`, depth first in text order;
// the test fails where there is none.
inline ParseTree const& find_node(ParseTree const& root, NonTerminal::Value code, std::size_t nth = 0) {
  static ParseTree const none;
  std::vector<ParseTree const*> pending{&root};
  while (!pending.empty()) {
    ParseTree const& tree = *pending.back();
    pending.pop_back();
    if (tree.type() != ParseTreeData::NONTERMINAL) continue;
    if (tree.code() == code && nth-- == 0) return tree;
    for (std::size_t i = tree.count(); i-- > 0;) pending.push_back(&tree.child(i));
  }
  ADD_FAILURE() << "no " << NonTerminal::name(code);
  return none;
}

// The item list of that equations section.
inline ParseTree items_of(ParseTree const& root) {
  return root.child(children::FileGoal::main)
      .child(children::Model::first_section)
      .child(children::EquationsBlock::items);
}

// The one test function of the builder tests: the items of an equations
// section holding `equations`, built by `builder`.
inline std::vector<EqnItem> build_items(std::string_view equations, ASTBuilder const& builder = converting_builder()) {
  return builder.buildEqnItemList(items_of(parse_component(equations)));
}

// The items of the first equations section of the model `text`.
inline std::vector<EqnItem> build_model_items(std::string_view text, ASTBuilder const& builder = converting_builder()) {
  return builder.buildEqnItemList(items_of(parse_file(text)));
}

// The first of them, which must be an expression.
inline Expr build_expr(std::string_view equation, ASTBuilder const& builder = converting_builder()) {
  return build_items(equation, builder).at(0).get<Expr>();
}

// Nodes made in code, to compare built ones with (ranges take no part).
inline Ident ident(char const* name) { return Ident(qdf::NbId(name), qdf::Range()); }
inline Variable var(char const* name) { return Variable(qdf::NbId(name), qdf::Range()); }
inline Expr num(char const* text) {
  return NumberLiteral(qdf::detail::NumberStringCheck::make(std::string_view(text)), qdf::Range());
}
inline qdf::NbIdPath dotted(std::vector<char const*> const& names) {
  std::vector<qdf::NbId> ids(names.begin(), names.end());
  return qdf::NbIdPath(ids);
}

inline std::string text_of(Expr const& expr) { return tk::i18n::to_string(to_string(expr)); }

// The texts of identifiers, in order.
inline std::vector<std::string> id_texts(kerv::core::tmpl::Expressions<Ident> const& ids) {
  std::vector<std::string> texts;
  for (Ident const& id : ids) texts.push_back(tk::i18n::to_string(id.string(ToStringContext())));
  return texts;
}

// Forms that the builder and the walks after it follow by recursion, each
// nested `depth` levels deep as the parser counts them, all kinds together:
// a step that opens `levels` of them repeats depth / levels times, at least
// once (brackets of any kind nest 32 deep at most, so these use none).
inline std::vector<std::string> deeply_nested_forms(std::size_t depth) {
  auto nested = [depth](std::string const& open, std::size_t levels, std::string const& inner,
                        std::string const& close) {
    std::size_t const steps = std::max<std::size_t>(1, depth / levels);
    std::string text;
    for (std::size_t i = 0; i < steps; ++i) text += open;
    text += inner;
    for (std::size_t i = 0; i < steps; ++i) text += close;
    return text;
  };
  return {nested("if c, ", 1, "x", " else y end"),
          nested("let z = 1 in ", 1, "z", " end"),
          nested("if c, let z = -", 3, "z", " in z end else y end"),
          nested("a ^ -", 1, "b", ""),
          nested("- ~", 2, "x", ""),
          nested("x + -", 1, "y.der", "")};
}

// Where a line and column of the equations text (both from 0) are in the
// file.
inline qdf::Location text_at(unsigned long line, unsigned long column) {
  return qdf::Location(qdf::FileName(u"M.vlx"), qdf::LineColumn(2 + line, column));
}
inline qdf::Location text_at(unsigned long column) { return text_at(0, column); }
inline qdf::Range text_span(unsigned long first, unsigned long last) {
  return qdf::Range(text_at(first), text_at(last));
}

// A located diagnostic as the tables expect it: its name, where it is (line
// and column of the equations text, from 0) and its second argument, if it
// has one.
struct Located {
  std::string name;
  unsigned long line;
  unsigned long column;
  std::optional<std::u16string> text;
};

inline std::string component_of(std::string const& id) { return id.substr(0, id.rfind(':')); }

// Checks that `failure` is that diagnostic with exactly its arguments, the
// first being the location as "file:line"; the lines of `expected` count
// from line `first_line` (from 0) of the file, the equations text by
// default.
inline void expect_located(qdf::LocationException const& failure, Located const& expected,
                           unsigned long first_line = 2) {
  qdf::Message const& message = failure.message();
  EXPECT_EQ(message.id(), "quadrel:veltrix:compiler:core:ast:" + expected.name);
  EXPECT_EQ(failure.location().lineColumn().line(), first_line + expected.line);
  EXPECT_EQ(failure.location().lineColumn().column(), expected.column);
  EXPECT_FALSE(failure.showColumn());
  ASSERT_EQ(message.arguments().size(), expected.text ? 2u : 1u);
  EXPECT_EQ(std::get<std::u16string>(message.arguments()[0]),
            u"M.vlx:" + tk::utf::utf8_to_utf16(std::to_string(first_line + 1 + expected.line)));
  if (expected.text) {
    EXPECT_EQ(std::get<std::u16string>(message.arguments()[1]), *expected.text);
  }
}

// The located diagnostic that `build` ends with, if any.
template <class Build>
std::optional<qdf::LocationException> located_failure(Build&& build) {
  try {
    build();
  } catch (qdf::LocationException const& failure) {
    return failure;
  }
  return std::nullopt;
}

// Checks that `build` ends with the located diagnostic `expected`, its
// lines counted from line `first_line` of the file.
template <class Build>
void expect_build_diagnostic(Build&& build, Located const& expected, unsigned long first_line) {
  std::optional<qdf::LocationException> const failure = located_failure(build);
  ASSERT_TRUE(failure) << "built without a diagnostic";
  expect_located(*failure, expected, first_line);
}

// The located diagnostic the build of `equations` ends with.
inline std::optional<qdf::LocationException> build_failure(std::string_view equations,
                                                           ASTBuilder const& builder = converting_builder()) {
  ParseTree const items = items_of(parse_component(equations));
  return located_failure([&] { builder.buildEqnItemList(items); });
}

inline void expect_diagnostic(std::string_view equations, Located const& expected,
                              ASTBuilder const& builder = converting_builder()) {
  SCOPED_TRACE(std::string(equations));
  std::optional<qdf::LocationException> const failure = build_failure(equations, builder);
  ASSERT_TRUE(failure) << "built without a diagnostic";
  expect_located(*failure, expected);
}

}  // namespace build_test
