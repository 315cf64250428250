#pragma once

#include <boost/optional.hpp>
#include <boost/variant.hpp>
#include <cstdint>
#include <qdf/Location.hpp>
#include <qdf/MessageId.hpp>
#include <qdf/NbId.hpp>
#include <qdf/NbIdPath.hpp>
#include <qdf/Range.hpp>
#include <string>
#include <vald2/core/Value.hpp>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

struct Indentation;
class EqnAssertion;

// Exchanges the four fields; messages of one kind exchange their fields,
// cached hash words included.
VELTRIX_CORE_API void swap(EqnAssertion& a, EqnAssertion& b);

// An assert item, assert(predicate, message, Action = action): a condition
// the model must satisfy, with an optional message and an optional action.
// A plain value; its source range takes no part in equality, ordering,
// hashing or the digest.
class VELTRIX_CORE_API EqnAssertion {
 public:
  // What a later stage does about a failed assertion; the builder stores
  // Warn = true as Warn and Warn = false as Error.
  enum ActionType : std::int32_t { Default = 0, Warn = 1, Error = 2 };

  // The message parts are value-form nodes: their fields and a cached hash
  // word (0 = not computed) that copies and moves carry along. A range they
  // hold takes no part in equality or ordering and hashes as 0.

  // A member named in a message: text(a.b).
  class VELTRIX_CORE_API MemberText : public detail::ValueNode<MemberText,
                                                               qdf::BasicNbIdPath<1>,              // path
                                                               detail::IgnoreValue<qdf::Range>> {  // range
   public:
    MemberText(qdf::BasicNbIdPath<1> const& path, qdf::Range const& range);

    qdf::BasicNbIdPath<1> const& path() const noexcept { return std::get<0>(fields()); }
    qdf::Range const& range() const noexcept { return std::get<1>(fields()).value(); }

    // The reserved name "text".
    static qdf::NbId const& ctor();
  };

  // A model value named in a message: text(reference). Copies share the
  // reference's record.
  class VELTRIX_CORE_API RefText : public detail::ValueNode<RefText,
                                                            ValueRef,                           // ref
                                                            detail::IgnoreValue<qdf::Range>> {  // range
   public:
    RefText(ValueRef const& ref, qdf::Range const& range);

    ValueRef const& ref() const noexcept { return std::get<0>(fields()); }
    qdf::Range const& range() const noexcept { return std::get<1>(fields()).value(); }

    // The reserved name "text".
    static qdf::NbId const& ctor();
  };

  // One argument of a message object: a plain text (kind 0), a member (1) or
  // a value reference (2).
  using MessageArgument = boost::variant<std::u16string, MemberText, RefText>;

  struct NoMessage {};

  // message(id, argument, ...): a message ID and its arguments.
  class VELTRIX_CORE_API MessageObject : public detail::ValueNode<MessageObject,
                                                                  qdf::MessageId,                  // messageId
                                                                  std::vector<MessageArgument>> {  // arguments
   public:
    MessageObject(qdf::MessageId const& messageId, std::vector<MessageArgument> const& arguments);

    qdf::MessageId const& messageId() const noexcept { return std::get<0>(fields()); }
    std::vector<MessageArgument> const& arguments() const noexcept { return std::get<1>(fields()); }

    // The reserved name "message".
    static qdf::NbId const& ctor();
  };

  // A message ID (possibly empty) and a ready text.
  class VELTRIX_CORE_API PreformattedMessage : public detail::ValueNode<PreformattedMessage,
                                                                        qdf::MessageId,    // messageId
                                                                        std::u16string> {  // text
   public:
    PreformattedMessage(qdf::MessageId messageId, std::u16string&& text);

    qdf::MessageId const& messageId() const noexcept { return std::get<0>(fields()); }
    std::u16string const& text() const noexcept { return std::get<1>(fields()); }
  };

  // The message: none (kind 0), a message object (1) or a preformatted
  // message (2).
  using Message = boost::variant<NoMessage, MessageObject, PreformattedMessage>;

  EqnAssertion(Expr const& predicate, Message const& message, boost::optional<Expr> const& action,
               qdf::Range const& range);
  EqnAssertion(EqnAssertion const&) = default;
  EqnAssertion(EqnAssertion&&) = default;
  // Exchanges contents with its own copy of the argument.
  EqnAssertion& operator=(EqnAssertion other);
  ~EqnAssertion() = default;

  Expr const& predicate() const noexcept { return predicate_; }
  Message const& message() const noexcept { return message_; }
  boost::optional<Expr> const& action() const noexcept { return action_; }
  qdf::Range range() const { return range_; }

  // The reserved name "assert".
  static qdf::NbId const& ctor();

  // The action as the builder stores it: a unitless scalar 32-bit integer.
  static vald2::core::Value toValue(ActionType const& action);
  // The action a value holds. A value that is not a unitless scalar raises
  // the AST diagnostic InvalidTypeForAssertAction, a number other than 0, 1
  // and 2 InvalidValueForAssertAction, both at `location`; errors of the
  // conversion to integers pass through.
  static ActionType toActionType(vald2::core::Value const& value, qdf::Location const& location);

  // assert(predicate, message, Action = action) after `indentation` blanks,
  // printed with the default settings.
  std::u16string string(Indentation indentation) const;

  friend void swap(EqnAssertion& a, EqnAssertion& b);

 private:
  Expr predicate_;
  Message message_;
  boost::optional<Expr> action_;
  qdf::Range range_;
};

}  // namespace veltrix::compiler::core
