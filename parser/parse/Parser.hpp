#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <qdf/AsciiString.hpp>
#include <qdf/FileBuffer.hpp>
#include <qdf/FileName.hpp>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/parse/ParseTree.hpp>

namespace veltrix::compiler::core {

class MarkupListener;
class ParserImpl;
class Token;

// The entry point from source text to a concrete parse tree. One parser reads
// one text; listeners are registered before parse().
class VELTRIX_CORE_API Parser {
 public:
  using TokenListener = std::function<void(Token const&)>;

  // The deepest nesting the parser accepts, so that every tree it returns
  // can be walked by recursion on the default stack in every build. Counted
  // together along any path of the text: statement blocks (if, for, while,
  // switch, try), conditional and for sections of a model, if- and
  // let-expressions, prefix operators (+, - and ~ before an operand, an
  // exponent's sign among them) and anonymous functions; function
  // definitions are counted on their own. Deeper text is refused, located
  // at the opener of the first level beyond the limit: DeepStatements when
  // that is a statement, DeepNestFcns for a function, NestingTooDeep for the
  // rest. Brackets are limited to 32 by the scanner; chains (sums, products,
  // dotted names, postfix operators, lists) are not nesting and are bounded
  // only by memory.
  static constexpr std::size_t max_nesting = 1000;

  explicit Parser(qdf::FileBuffer<char16_t, qdf::FileBufferDisplay<char16_t>> buffer);
  // The text's characters become the UTF-16 source; tokens carry `name`.
  Parser(qdf::AsciiString const& text, qdf::FileName name);
  // The source holds no record afterwards and may only be destroyed.
  Parser(Parser&& other) noexcept;
  Parser& operator=(Parser&& other) noexcept;
  ~Parser();

  // The record behind the parser, for the driver and the grammar actions;
  // null in a moved-from parser.
  ParserImpl* impl() { return impl_.get(); }

  // Comments are reported to a clone of `listener` from now on.
  void markupListener(MarkupListener const& listener);
  // Called with every token the parser receives, in input order, the end of
  // input included; an empty function turns notification off.
  void tokenListener(TokenListener listener);

  // The FileGoal tree of the text. Parse diagnostics pass through as
  // exceptions. A later call answers as the first did: the same tree again,
  // or the same exception.
  ParseTree parse();

 private:
  ParserImpl& record();

  std::unique_ptr<ParserImpl> impl_;
};

}  // namespace veltrix::compiler::core
