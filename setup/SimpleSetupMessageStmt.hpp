#pragma once

#include <qdf/MessageId.hpp>
#include <qdf/Range.hpp>
#include <string>
#include <utility>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

// The two kinds of message statement, each named by the call it prints as.
struct SetupErrorKind {
  static constexpr char const function[] = "error";
};
struct SetupWarningKind {
  static constexpr char const function[] = "warning";
};

// error('messageId', 'text') or warning('messageId', 'text'): what a call of
// one of the caller's diagnostic functions became, held by value. Unlike the
// ranges of the syntax tree the range is data: it takes part in equality,
// order, hash and digest, so two calls at different places differ until
// strip() resets their ranges.
template <class Kind>
class VELTRIX_CORE_API SimpleSetupMessageStmt
    : public detail::ValueNode<SimpleSetupMessageStmt<Kind>, detail::Field<"messageId", qdf::MessageId>,
                               detail::Field<"text", std::u16string>, detail::Field<"range", qdf::Range>> {
  using Base = detail::ValueNode<SimpleSetupMessageStmt<Kind>, detail::Field<"messageId", qdf::MessageId>,
                                 detail::Field<"text", std::u16string>, detail::Field<"range", qdf::Range>>;

 public:
  // The name of the call the statement prints as.
  static constexpr char const* function_name = Kind::function;

  SimpleSetupMessageStmt(qdf::MessageId messageId, std::u16string text, qdf::Range range)
      : Base(std::in_place, std::move(messageId), std::move(text), std::move(range)) {}

  qdf::MessageId const& messageId() const noexcept { return this->template field<"messageId">(); }
  // As the call's argument stood between its quotes: a doubled quote stays
  // doubled.
  std::u16string const& text() const noexcept { return this->template field<"text">(); }
  qdf::Range const& range() const noexcept { return this->template field<"range">(); }
};

using SimpleSetupErrorStmt = SimpleSetupMessageStmt<SetupErrorKind>;
using SimpleSetupWarningStmt = SimpleSetupMessageStmt<SetupWarningKind>;

VELTRIX_AST_FAMILY(SimpleSetupErrorStmt);
VELTRIX_AST_FAMILY(SimpleSetupWarningStmt);

}  // namespace veltrix::compiler::core
