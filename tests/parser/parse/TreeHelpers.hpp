#pragma once

#include <initializer_list>
#include <qdf/Digest.hpp>
#include <qdf/FileName.hpp>
#include <qdf/LineColumn.hpp>
#include <qdf/Location.hpp>
#include <string>
#include <string_view>
#include <vector>
#include <veltrix/compiler/core/parser/parse/ParseTree.hpp>
#include <veltrix/compiler/core/parser/parse/Token.hpp>

namespace veltrix::compiler::core::test_support {

inline Token token(TokenId::Value code, std::u16string_view text, unsigned long line = 0, unsigned long column = 0,
                   std::u16string_view file = u"f.vlx") {
  // Pointer and length are passed together, so text needs no terminating zero.
  return Token(code, qdf::Location(qdf::FileName(file), qdf::LineColumn(line, column)), text.data(), text.size());
}

inline ParseTree leaf(TokenId::Value code, std::u16string_view text, unsigned long line = 0, unsigned long column = 0) {
  return ParseTree(token(code, text, line, column));
}

inline ParseTree id(std::u16string_view name, unsigned long line = 0, unsigned long column = 0) {
  return leaf(TokenId::ID, name, line, column);
}

inline ParseTree node(NonTerminal::Value code, std::initializer_list<ParseTree> children = {}) {
  return ParseTree(code, std::vector<ParseTree>(children));
}

// The digest image of a tree as one byte string.
inline std::string digest(ParseTree const& tree) {
  std::string bytes;
  // The sink appends each piece it receives, so the result keeps their order but not where one
  // piece ended.
  qdf::DigestSink sink = [&bytes](char const* data, unsigned long size) { bytes.append(data, size); };
  incorporate_data(sink, tree);
  return bytes;
}

}  // namespace veltrix::compiler::core::test_support
