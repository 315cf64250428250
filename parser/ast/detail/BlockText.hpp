#pragma once

#include <string>
#include <string_view>

// The frame of every block's text, written into the shared buffer:
//
//   <indent blanks><keyword line>\n
//   <element><separator>          for each element, in order
//   <indent blanks>end
//
// Nothing follows "end": the printer of the enclosing block, section or body
// writes what separates it from the next. Each element writes its own
// indentation, most of them one step deeper than the keyword line.

namespace veltrix::compiler::core::detail {

inline void append_blanks(std::u16string& out, unsigned long count) { out.append(count, u' '); }

// `indent` blanks and `keyword`: the start of the keyword line, which the
// caller may continue and then ends with "\n".
inline void open_block(std::u16string& out, unsigned long indent, std::u16string_view keyword) {
  append_blanks(out, indent);
  out += keyword;
}

// Each element as `element(out, item)` writes it, followed by `separator`.
template <class Items, class Element>
void append_elements(std::u16string& out, Items const& items, std::u16string_view separator, Element&& element) {
  for (auto const& item : items) {
    element(out, item);
    out += separator;
  }
}

// `indent` blanks and "end".
inline void close_block(std::u16string& out, unsigned long indent) {
  append_blanks(out, indent);
  out += u"end";
}

// The whole frame of a block whose keyword line is the keyword alone and
// whose elements are statements: each one step deeper, as
// `statement(out, item)` writes it, and followed by ";\n".
template <class Items, class Statement>
void append_statement_block(std::u16string& out, unsigned long indent, unsigned long step, std::u16string_view keyword,
                            Items const& items, Statement&& statement) {
  open_block(out, indent, keyword);
  out += u'\n';
  append_elements(out, items, u";\n", [&](std::u16string& text, auto const& item) {
    append_blanks(text, indent + step);
    statement(text, item);
  });
  close_block(out, indent);
}

// Each element one step deeper, as its own printer append(out, element,
// indent, step) writes it, followed by `separator`. Argument-dependent lookup
// finds that printer: a node's base class lies in this namespace.
template <class Items>
void append_nested(std::u16string& out, Items const& items, std::u16string_view separator, unsigned long indent,
                   unsigned long step) {
  append_elements(out, items, separator,
                  [indent, step](std::u16string& text, auto const& item) { append(text, item, indent + step, step); });
}

// A block of one list: `keywordLine` (with its line end) at `indent`, the
// elements nested as above, and "end".
template <class Items>
void append_list_block(std::u16string& out, std::u16string_view keywordLine, Items const& items,
                       std::u16string_view separator, unsigned long indent, unsigned long step) {
  open_block(out, indent, keywordLine);
  append_nested(out, items, separator, indent, step);
  close_block(out, indent);
}

}  // namespace veltrix::compiler::core::detail
