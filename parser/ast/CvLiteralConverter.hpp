#pragma once

#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Literal.hpp>

namespace veltrix::compiler::core {

class Token;

// Makes the character vectors of string tokens for the syntax-tree builder,
// which owns one (a copy of a builder gets its own). It carries no state.
class VELTRIX_CORE_API CvLiteralConverter {
 public:
  // to_cv_literal(token).
  CharacterVectorLiteral to_cv_literal(Token const& token) const;
};

}  // namespace veltrix::compiler::core
