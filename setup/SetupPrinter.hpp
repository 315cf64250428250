#pragma once

#include <iosfwd>
#include <kerv/core/tmpl/Expressions.hpp>
#include <qdf/MessageId.hpp>
#include <string>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/setup/SimpleSetupStmt.hpp>

// The text form of simplified setup statements: one statement per line,
// each line indented by two blanks per level and ended by a line end and a
// flush, texts in the local narrow encoding.
//
//   a.b = 1;
//   error('pkg:id', 'text');
//   if p
//     ...
//   elseif q
//     ...
//   else
//     ...
//   end
//
// An else-branch that is an if statement prints as an elseif; an empty
// else-branch prints nothing, and an empty block prints no line at all.
namespace veltrix::compiler::core {

VELTRIX_CORE_API void out(std::ostream& os, SimpleSetupStmt const& statement, unsigned long level);
VELTRIX_CORE_API void out(std::ostream& os, SimpleSetupAsgnStmt const& statement, unsigned long level);
VELTRIX_CORE_API void out(std::ostream& os, SimpleSetupIfStmt const& statement, unsigned long level);
VELTRIX_CORE_API void out(std::ostream& os, kerv::core::tmpl::Expressions<SimpleSetupStmt> const& block,
                          unsigned long level);

namespace detail {

// One error or warning statement: function('messageId', 'text'); quotes
// inside either are written as they stand.
VELTRIX_CORE_API void out(std::ostream& os, std::string const& function, qdf::MessageId const& messageId,
                          std::u16string const& text, unsigned long level);

}  // namespace detail

}  // namespace veltrix::compiler::core
