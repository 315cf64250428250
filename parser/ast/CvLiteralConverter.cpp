#include <veltrix/compiler/core/parser/ast/CvLiteralConverter.hpp>
#include <veltrix/compiler/core/parser/parse/Token.hpp>

namespace veltrix::compiler::core {

CharacterVectorLiteral CvLiteralConverter::to_cv_literal(Token const& token) const {
  return core::to_cv_literal(token);
}

}  // namespace veltrix::compiler::core
