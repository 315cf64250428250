#include <kerv/core/Array.hpp>
#include <kerv/core/ArraySize.hpp>
#include <kerv/core/Convert.hpp>
#include <quant2/core/Expr.hpp>
#include <quant2/core/Factors.hpp>
#include <utility>
#include <variant>
#include <veltrix/compiler/core/parser/ast/AstDiagnostics.hpp>
#include <veltrix/compiler/core/parser/ast/EqnAssertion.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ReservedName.hpp>

namespace veltrix::compiler::core {

namespace {

namespace diag = quadrel::veltrix::compiler::core::ast;

// The shape of a scalar, five extents of 1 (stored as 1-by-1).
kerv::core::ArraySize const& scalar_size() {
  static kerv::core::ArraySize const size{1, 1, 1, 1, 1};
  return size;
}

// What std::get would raise for another element type, with its text.
struct UnexpectedIndex : std::bad_variant_access {
  char const* what() const noexcept override { return "Unexpected index"; }
};

}  // namespace

EqnAssertion::MemberText::MemberText(qdf::BasicNbIdPath<1> const& path, qdf::Range const& range)
    : ValueNode(std::in_place, path, range) {}
qdf::NbId const& EqnAssertion::MemberText::ctor() { return detail::reserved_name<"text">(); }

EqnAssertion::RefText::RefText(ValueRef const& ref, qdf::Range const& range) : ValueNode(std::in_place, ref, range) {}
qdf::NbId const& EqnAssertion::RefText::ctor() { return detail::reserved_name<"text">(); }

EqnAssertion::MessageObject::MessageObject(qdf::MessageId const& messageId,
                                           std::vector<MessageArgument> const& arguments)
    : ValueNode(std::in_place, messageId, arguments) {}
qdf::NbId const& EqnAssertion::MessageObject::ctor() { return detail::reserved_name<"message">(); }

EqnAssertion::PreformattedMessage::PreformattedMessage(qdf::MessageId messageId, std::u16string&& text)
    : ValueNode(std::in_place, std::move(messageId), std::move(text)) {}

EqnAssertion::EqnAssertion(Expr const& predicate, Message const& message, boost::optional<Expr> const& action,
                           qdf::Range const& range)
    : predicate_(predicate), message_(message), action_(action), range_(range) {}

EqnAssertion& EqnAssertion::operator=(EqnAssertion other) {
  swap(*this, other);
  return *this;
}

void swap(EqnAssertion& a, EqnAssertion& b) {
  using std::swap;
  swap(a.predicate_, b.predicate_);
  a.message_.swap(b.message_);
  swap(a.action_, b.action_);
  swap(a.range_, b.range_);
}

qdf::NbId const& EqnAssertion::ctor() { return detail::reserved_name<"assert">(); }

vald2::core::Value EqnAssertion::toValue(ActionType const& action) {
  kerv::core::Array<int> number(scalar_size());
  number.x()[0] = action;
  return vald2::core::Value(vald2::core::ValueData(kerv::core::Constant(std::move(number))),
                            quant2::core::Expr(quant2::core::ContextGetter(), quant2::core::Factors()));
}

EqnAssertion::ActionType EqnAssertion::toActionType(vald2::core::Value const& value, qdf::Location const& location) {
  kerv::core::Constant const converted = kerv::core::convert(vald2::core::to_constant(value), kerv::core::type::Int32);
  auto const* const numbers = std::get_if<kerv::core::Array<int>>(&converted);
  if (!numbers) throw UnexpectedIndex();
  if (numbers->size() != scalar_size() || !value.unit().info().factors().empty())
    throw make_ast_exception<diag::InvalidTypeForAssertAction>(location);
  // Read unsigned, so that a negative number is out of range as well.
  auto const number = static_cast<std::uint32_t>(numbers->x()[0]);
  if (number > static_cast<std::uint32_t>(Error)) throw make_ast_exception<diag::InvalidValueForAssertAction>(location);
  return static_cast<ActionType>(number);
}

}  // namespace veltrix::compiler::core
