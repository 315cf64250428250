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
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Located.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

struct Indentation;
class EqnAssertion;

// Exchanges the two assertions.
VELTRIX_CORE_API void swap(EqnAssertion& a, EqnAssertion& b) noexcept;

// An assert item, assert(predicate, message, Action = action): a condition
// the model must satisfy, with an optional message and an optional action.
// A plain value: copies share one record of the four fields, which never
// changes. Its source range takes no part in equality, ordering, hashing or
// the digest.
class VELTRIX_CORE_API EqnAssertion {
 public:
  // What a later stage does about a failed assertion; the builder stores
  // Warn = true as Warn and Warn = false as Error.
  enum ActionType : std::int32_t { Default = 0, Warn = 1, Error = 2 };

  // The message parts are value-form nodes: their fields and a cached hash
  // word (0 = not computed) that copies and moves carry along. A range they
  // hold takes no part in equality or ordering and hashes as 0.

  // A member named in a message: text(a.b).
  class VELTRIX_CORE_API MemberText : public detail::ValueNode<MemberText, detail::Field<"path", qdf::BasicNbIdPath<1>>,
                                                               detail::Field<"range", detail::IgnoreValue<qdf::Range>>>,
                                      public detail::Ranged<MemberText> {
   public:
    MemberText(qdf::BasicNbIdPath<1> const& path, qdf::Range const& range);

    qdf::BasicNbIdPath<1> const& path() const noexcept { return field<"path">(); }

    // The reserved name "text".
    static qdf::NbId const& ctor();
  };

  // A model value named in a message: text(reference). Copies share the
  // reference's record.
  class VELTRIX_CORE_API RefText : public detail::ValueNode<RefText, detail::Field<"ref", ValueRef>,
                                                            detail::Field<"range", detail::IgnoreValue<qdf::Range>>>,
                                   public detail::Ranged<RefText> {
   public:
    RefText(ValueRef const& ref, qdf::Range const& range);

    ValueRef const& ref() const noexcept { return field<"ref">(); }

    // The reserved name "text".
    static qdf::NbId const& ctor();
  };

  // One argument of a message object: a plain text (kind 0), a member (1) or
  // a value reference (2).
  using MessageArgument = boost::variant<std::u16string, MemberText, RefText>;

  class VELTRIX_CORE_API NoMessage : public detail::ValueNode<NoMessage> {
   public:
    NoMessage() : ValueNode(std::in_place) {}
  };

  // message(id, argument, ...): a message ID and its arguments.
  class VELTRIX_CORE_API MessageObject
      : public detail::ValueNode<MessageObject, detail::Field<"messageId", qdf::MessageId>,
                                 detail::Field<"arguments", std::vector<MessageArgument>>> {
   public:
    MessageObject(qdf::MessageId const& messageId, std::vector<MessageArgument> const& arguments);

    qdf::MessageId const& messageId() const noexcept { return field<"messageId">(); }
    std::vector<MessageArgument> const& arguments() const noexcept { return field<"arguments">(); }

    // The reserved name "message".
    static qdf::NbId const& ctor();
  };

  // A message ID (possibly empty) and a ready text.
  class VELTRIX_CORE_API PreformattedMessage
      : public detail::ValueNode<PreformattedMessage, detail::Field<"messageId", qdf::MessageId>,
                                 detail::Field<"text", std::u16string>> {
   public:
    PreformattedMessage(qdf::MessageId messageId, std::u16string&& text);

    qdf::MessageId const& messageId() const noexcept { return field<"messageId">(); }
    std::u16string const& text() const noexcept { return field<"text">(); }
  };

  // The message: none (kind 0), a message object (1) or a preformatted
  // message (2).
  using Message = boost::variant<NoMessage, MessageObject, PreformattedMessage>;

  EqnAssertion(Expr const& predicate, Message const& message, boost::optional<Expr> const& action,
               qdf::Range const& range);
  VELTRIX_AST_RECORD_NODE(EqnAssertion);

  Expr const& predicate() const noexcept;
  Message const& message() const noexcept;
  boost::optional<Expr> const& action() const noexcept;
  qdf::Range const& range() const noexcept;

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

 private:
  class Fields : public detail::RecordNode<Fields, detail::Field<"predicate", Expr>, detail::Field<"message", Message>,
                                           detail::Field<"action", boost::optional<Expr>>,
                                           detail::Field<"range", detail::IgnoreValue<qdf::Range>>> {
   public:
    Fields(Expr const& predicate, Message const& message, boost::optional<Expr> const& action, qdf::Range const& range);
    VELTRIX_AST_RECORD_NODE(Fields);
    using RecordNode::field;
  };

  Fields fields_;
};

// Of the family, an assert item has the members below and operator<; it
// carries no annotation. Its message parts have the members that its
// equality, ordering, hash and digest use.
VELTRIX_AST_RELATIONS(EqnAssertion, equal, hash, digest);
// Field by field, each field tested for equality before it decides.
VELTRIX_CORE_API bool operator<(EqnAssertion const& a, EqnAssertion const& b);
VELTRIX_AST_RELATIONS(EqnAssertion::MemberText, compare, equal, hash, digest);
VELTRIX_AST_RELATIONS(EqnAssertion::RefText, compare, equal, hash, digest);
VELTRIX_AST_RELATIONS(EqnAssertion::NoMessage, compare, equal, hash, digest);
VELTRIX_AST_RELATIONS(EqnAssertion::MessageObject, compare, equal, hash, digest);
VELTRIX_AST_RELATIONS(EqnAssertion::PreformattedMessage, compare, equal, hash, digest);

// An item list compares an assert item by its == and <; stripping leaves it
// as it is.
VELTRIX_AST_OWN_FAMILY_RULES(EqnAssertion);

}  // namespace veltrix::compiler::core
