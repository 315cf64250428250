#pragma once

#include <boost/optional.hpp>
#include <boost/variant.hpp>
#include <functional>
#include <qdf/NbId.hpp>
#include <string>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/parse/ParseTree.hpp>
#include <veltrix/compiler/core/setup/SimpleSetupStmt.hpp>

namespace veltrix::compiler::core {

// Makes the statement of one call of a diagnostic function from the texts of
// its arguments, in source order; the range it sets is replaced by the
// call's.
using SetupMessageBuilder =
    std::function<boost::variant<SimpleSetupErrorStmt, SimpleSetupWarningStmt>(std::vector<std::u16string> const&)>;
// The builder of a called name, or none when the name is no diagnostic
// function.
using SetupMessageLookup = std::function<boost::optional<SetupMessageBuilder>(qdf::NbId const&)>;

// The setup function a model keeps (the NonExprStmt over its definition),
// reduced to the setup statement language and flattened: no block holds a
// block or exactly one statement, in either branch of any if statement
// either. The default tree (no setup function) gives the empty block
// without a call of the lookup; any other tree that is no function
// definition raises std::logic_error.
//
// A statement outside the language raises one of the diagnostics of
// SetupDiagnostics.hpp, a qdf::MessageException whose one stack frame names
// the file and line of the innermost statement or expression at fault. A
// qdf::MessageException from the lookup or a builder leaves as the same
// exception, given that frame unless it carries one; other exceptions pass
// as they are. An empty lookup or builder raises std::bad_function_call.
VELTRIX_CORE_API SimpleSetupStmt to_simple_setup_stmt(ParseTree const& setupFunction, SetupMessageLookup const& lookup);

}  // namespace veltrix::compiler::core
