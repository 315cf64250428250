#include <veltrix/compiler/core/parser/ast/Literal.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/parse/Token.hpp>

namespace veltrix::compiler::core {

VELTRIX_AST_DEFINE_RANGED(NumberLiteral);
VELTRIX_AST_DEFINE_RANGED(CharacterVectorLiteral);
VELTRIX_AST_DEFINE_RANGED(UnitLiteral);
VELTRIX_AST_DEFINE_FAMILY(NumberLiteral);
VELTRIX_AST_DEFINE_FAMILY(CharacterVectorLiteral);
VELTRIX_AST_DEFINE_FAMILY(UnitLiteral);

CharacterVectorLiteral to_cv_literal(Token const& token) {
  std::u16string_view text = token.text().view();
  // The scanner's tokens always begin and end with their quote; a shorter
  // text has no content.
  text = text.size() < 2 ? std::u16string_view() : text.substr(1, text.size() - 2);
  char16_t const quote = token.code() == TokenId::STRING ? u'\'' : u'"';
  std::u16string content;
  content.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A doubled quote stands for one; a lone quote at the very end, which
    // the scanner never makes, is kept.
    if (text[i] == quote && i + 1 < text.size()) ++i;
    content += text[i];
  }
  return CharacterVectorLiteral(std::move(content), token.range());
}

}  // namespace veltrix::compiler::core
