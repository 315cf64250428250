#include <parser/parse/detail/VLXParser.hpp>
#include <string>
#include <veltrix/compiler/core/parser/parse/ParseDiagnostics.hpp>
#include <veltrix/compiler/core/parser/parse/detail/GrammarActions.hpp>

namespace veltrix::compiler::core {

// The driver's error hook. Every syntax error is reported with the driver's
// message, at the token the driver stopped on.
void VLXParser::error(std::string const& message) {
  grammar::raiseAtCurrentToken<quadrel::veltrix::compiler::core::parse::BisonSyntaxError>(impl, message);
}

}  // namespace veltrix::compiler::core
