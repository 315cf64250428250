#pragma once

#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/parse/TokenId.hpp>

namespace veltrix::compiler::core {

class Token;

// Receives the tokens of a parse tree, left to right; `wants` filters by code
// so a visitor that looks for one kind of token is not called for the rest.
class VELTRIX_CORE_API ParseTreeVisitor {
 public:
  virtual ~ParseTreeVisitor();
  virtual bool wants(TokenId::Value code) = 0;
  virtual void visit(Token const& token) = 0;
};

}  // namespace veltrix::compiler::core
