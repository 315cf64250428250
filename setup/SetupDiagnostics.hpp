#pragma once

#include <catalog_core/BaseMsgID.hpp>

namespace quadrel::veltrix::compiler::core::setup {

// The diagnostics of the setup simplification: no argument; each is raised
// as a qdf::MessageException whose one stack frame gives the file and line
// of the offending node.
template <catalog_core::FixedString Name>
using SetupMsgID = catalog_core::MsgID<"quadrel:veltrix:compiler:core:setup", Name>;

#define VELTRIX_SETUP_DIAGNOSTIC(name) \
  struct name : SetupMsgID<#name> {    \
    using MsgID::MsgID;                \
  }

// A statement outside the setup language, a call of a name the caller's
// lookup does not know, or an assignment target that is no name.
VELTRIX_SETUP_DIAGNOSTIC(SimpleSetupUnsupportedStatement);
// An assignment ended by "," or a line end instead of ";".
VELTRIX_SETUP_DIAGNOSTIC(SimpleSetupMissingSemicolonInAssignment);
// A condition, target or value outside the setup expressions.
VELTRIX_SETUP_DIAGNOSTIC(SimpleSetupUnsupportedExpression);
// [] = value and [a, b] = value.
VELTRIX_SETUP_DIAGNOSTIC(SimpleSetupWithZeroLhs);
VELTRIX_SETUP_DIAGNOSTIC(SimpleSetupWithMultipleLhs);
// An argument of a diagnostic call that is no '...' text.
VELTRIX_SETUP_DIAGNOSTIC(SimpleSetupInvalidDiagnosticArgument);
// A target with subscripts: a(1) = ..., a.b(1).c = ...
VELTRIX_SETUP_DIAGNOSTIC(SimpleSetupIllegalIndexingLhs);

#undef VELTRIX_SETUP_DIAGNOSTIC

}  // namespace quadrel::veltrix::compiler::core::setup
