/*
 * Implements assert items: their message parts, their relations, and the conversion between an
 * action and the constant value that stores it. An assertion keeps its data in one Fields record,
 * which the accessors read and the relations reach through them. The relations take the predicate
 * first, then the message, then the action, and leave the range out. That order is coded both in
 * operator< and in OwnFamilyRules, so a change to one must be made in the other.
 */
#include <kerv/core/Array.hpp>
#include <kerv/core/ArraySize.hpp>
#include <kerv/core/Convert.hpp>
#include <quant2/core/Expr.hpp>
#include <quant2/core/Factors.hpp>
#include <utility>
#include <variant>
#include <veltrix/compiler/core/parser/ast/AstDiagnostics.hpp>
#include <veltrix/compiler/core/parser/ast/EqnAssertion.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ReservedName.hpp>

namespace veltrix::compiler::core {

namespace {

namespace diag = quadrel::veltrix::compiler::core::ast;

// The shape of a scalar, five extents of 1 (stored as 1-by-1).
kerv::core::ArraySize const& scalar_size() {
  // Built once, on the first call. toValue and toActionType both use it, so the shape written and
  // the shape accepted stay the same.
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
// The same name as for MemberText; the two are told apart by their kind in MessageArgument, not by
// the name.
qdf::NbId const& EqnAssertion::RefText::ctor() { return detail::reserved_name<"text">(); }

EqnAssertion::MessageObject::MessageObject(qdf::MessageId const& messageId,
                                           std::vector<MessageArgument> const& arguments)
    : ValueNode(std::in_place, messageId, arguments) {}
qdf::NbId const& EqnAssertion::MessageObject::ctor() { return detail::reserved_name<"message">(); }

// Both arguments are moved on, so the caller's text should not be read afterwards.
EqnAssertion::PreformattedMessage::PreformattedMessage(qdf::MessageId messageId, std::u16string&& text)
    : ValueNode(std::in_place, std::move(messageId), std::move(text)) {}

VELTRIX_AST_DEFINE_RANGED(EqnAssertion::MemberText);
VELTRIX_AST_DEFINE_RANGED(EqnAssertion::RefText);
VELTRIX_AST_DEFINE_RELATIONS(EqnAssertion::MemberText, compare, equal, hash, digest);
VELTRIX_AST_DEFINE_RELATIONS(EqnAssertion::RefText, compare, equal, hash, digest);
VELTRIX_AST_DEFINE_RELATIONS(EqnAssertion::NoMessage, compare, equal, hash, digest);
VELTRIX_AST_DEFINE_RELATIONS(EqnAssertion::MessageObject, compare, equal, hash, digest);
VELTRIX_AST_DEFINE_RELATIONS(EqnAssertion::PreformattedMessage, compare, equal, hash, digest);

EqnAssertion::Fields::Fields(Expr const& predicate, Message const& message, boost::optional<Expr> const& action,
                             qdf::Range const& range)
    : RecordNode(std::in_place, predicate, message, action, range) {}
// Copying can be noexcept because a copy shares the record instead of duplicating the predicate,
// message and action.
EqnAssertion::Fields::Fields(Fields const&) noexcept = default;
EqnAssertion::Fields::Fields(Fields&&) noexcept = default;
EqnAssertion::Fields& EqnAssertion::Fields::operator=(Fields const&) noexcept = default;
EqnAssertion::Fields& EqnAssertion::Fields::operator=(Fields&&) noexcept = default;
EqnAssertion::Fields::~Fields() = default;

EqnAssertion::EqnAssertion(Expr const& predicate, Message const& message, boost::optional<Expr> const& action,
                           qdf::Range const& range)
    : fields_(predicate, message, action, range) {}
VELTRIX_AST_DEFINE_RECORD_NODE(EqnAssertion);

Expr const& EqnAssertion::predicate() const noexcept { return fields_.field<"predicate">(); }
EqnAssertion::Message const& EqnAssertion::message() const noexcept { return fields_.field<"message">(); }
boost::optional<Expr> const& EqnAssertion::action() const noexcept { return fields_.field<"action">(); }
qdf::Range const& EqnAssertion::range() const noexcept { return fields_.field<"range">().value(); }

// Needs three moves: a must be moved out into held before it is overwritten by b.
void swap(EqnAssertion& a, EqnAssertion& b) noexcept {
  EqnAssertion held(std::move(a));
  a = std::move(b);
  b = std::move(held);
}

VELTRIX_AST_DEFINE_RELATIONS(EqnAssertion, equal, hash, digest);

bool operator<(EqnAssertion const& a, EqnAssertion const& b) {
  using detail::Family;
  // The first field that differs decides alone. Later fields are looked at only when the earlier
  // ones are equal, so an action never outweighs a difference in the message.
  if (!(a.predicate() == b.predicate())) return compare(a.predicate(), b.predicate()) == qdf::compare_less;
  if (!Family::equalField<false>(a.message(), b.message()))
    return Family::compareField(a.message(), b.message()) == qdf::compare_less;
  // A missing action sorts before a present one. This test comes first so that two missing actions
  // give false, as a strict order requires. With a missing and b present the next line gives true;
  // the other way round this one gives false.
  if (!b.action()) return false;
  if (!a.action()) return true;
  return compare(*a.action(), *b.action()) == qdf::compare_less;
}

namespace detail {

// What == and < give, field by field in one walk (3 as soon as a field
// orders neither way): asking == and then < both ways would walk each
// assertion nested in a predicate three times, once more per level.
int OwnFamilyRules<EqnAssertion>::compare(EqnAssertion const& a, EqnAssertion const& b) {
  // Qualified because the member function of the same name would hide the free one. Zero means
  // equal and moves on to the next field; a nonzero result, the 3 for unordered included, is
  // returned as it is.
  if (int const order = core::compare(a.predicate(), b.predicate())) return order;
  if (int const order = Family::compareField(a.message(), b.message())) return order;
  return Family::compareField(a.action(), b.action());
}

// Both relations are the one equality: an assert item has no annotation.
bool OwnFamilyRules<EqnAssertion>::equal(EqnAssertion const& a, EqnAssertion const& b, bool) {
  return a.predicate() == b.predicate() && Family::equalField<false>(a.message(), b.message()) &&
         Family::equalField<false>(a.action(), b.action());
}

std::uint64_t OwnFamilyRules<EqnAssertion>::hash(EqnAssertion const& x) {
  // Covers the same three fields as equal. Adding the range would give equal assertions different
  // hashes.
  return qdf::hash_fold(0, hash_value(x.predicate()), Family::hashField(x.message()), Family::hashField(x.action()));
}

// Feeds the fields that equal reads and no others, so that assertions differing only in range have
// the same digest.
void OwnFamilyRules<EqnAssertion>::digest(qdf::DigestSink& sink, EqnAssertion const& x) {
  incorporate_data(sink, x.predicate());
  Family::digestField(sink, x.message());
  Family::digestField(sink, x.action());
}

void OwnFamilyRules<EqnAssertion>::strip(EqnAssertion&) {}

}  // namespace detail

qdf::NbId const& EqnAssertion::ctor() { return detail::reserved_name<"assert">(); }

// Warn, for example, becomes a one-element integer array holding 1, with an empty factor list as
// its unit. toActionType reads this form back.
vald2::core::Value EqnAssertion::toValue(ActionType const& action) {
  kerv::core::Array<int> number(scalar_size());
  number.x()[0] = action;
  return vald2::core::Value(vald2::core::ValueData(kerv::core::Constant(std::move(number))),
                            quant2::core::Expr(quant2::core::ContextGetter(), quant2::core::Factors()));
}

EqnAssertion::ActionType EqnAssertion::toActionType(vald2::core::Value const& value, qdf::Location const& location) {
  // Converts before checking, so a failed conversion is reported ahead of a wrong shape or unit.
  kerv::core::Constant const converted = kerv::core::convert(vald2::core::to_constant(value), kerv::core::type::Int32);
  // get_if yields null for another element type, which lets the code raise its own exception.
  auto const* const numbers = std::get_if<kerv::core::Array<int>>(&converted);
  if (!numbers) throw UnexpectedIndex();
  // Has to come before the element is read: it ensures that there is exactly one. An array of two
  // numbers fails here, as does a single number with a unit.
  if (numbers->size() != scalar_size() || !value.unit().info().factors().empty())
    throw make_ast_exception<diag::InvalidTypeForAssertAction>(location);
  // Read unsigned, so that a negative number is out of range as well.
  auto const number = static_cast<std::uint32_t>(numbers->x()[0]);
  // Relies on Error being the largest action and on the values from 0 up to it having no gaps. 2
  // passes and 3 is refused; -1 reads as 4294967295 and is refused too. An action added after
  // Error needs a new bound here.
  if (number > static_cast<std::uint32_t>(Error)) throw make_ast_exception<diag::InvalidValueForAssertAction>(location);
  return static_cast<ActionType>(number);
}

}  // namespace veltrix::compiler::core
