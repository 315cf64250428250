#include <qdf/Text.hpp>
#include <veltrix/compiler/core/parser/ast/ExprPrinter.hpp>
#include <veltrix/compiler/core/parser/ast/ToStringContext.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>
#include <veltrix/compiler/core/parser/ast/detail/TextAppend.hpp>

namespace veltrix::compiler::core {

namespace {

// Holds the unit expression whose printing was refused.
class UnexpectedUnitExprHolding final : public UnexpectedUnitExpr {
 public:
  UnexpectedUnitExprHolding(std::string const& message, UnitExpr const& unitExpr)
      : UnexpectedUnitExpr(message), unitExpr_(unitExpr) {}
  UnitExpr const& unitExpr() const override { return unitExpr_; }

 private:
  UnitExpr unitExpr_;
};

// Made once and never freed, so that contexts living in static objects may
// still share it when they are destroyed.
template <class Fcn>
std::shared_ptr<Fcn const> const& shared_default(Fcn fcn) {
  return *new std::shared_ptr<Fcn const>(std::make_shared<Fcn const>(std::move(fcn)));
}

}  // namespace

ToStringContext::ToStringContext()
    : unitExprFcn_(makeDefaultUnitExprFcn()), mapIdentifierFcn_(makeDefaultMapIdentifierFcn()) {}

void ToStringContext::unitExprFcn(UnitExprFcn fcn) {
  unitExprFcn_ = std::make_shared<UnitExprFcn const>(std::move(fcn));
}

void ToStringContext::mapIdentifierFcn(MapIdentifierFcn fcn) {
  mapIdentifierFcn_ = std::make_shared<MapIdentifierFcn const>(std::move(fcn));
}

std::u16string ToStringContext::indentStr() const { return std::u16string(indent_.count, u' '); }

std::u16string ToStringContext::leadingIndentStr() const { return asRValue_ ? std::u16string() : indentStr(); }

ToStringContext ToStringContext::rvalue() const {
  ToStringContext copy(*this);
  copy.asRValue_ = true;
  return copy;
}

ToStringContext ToStringContext::incrementIndent(unsigned long n) const {
  ToStringContext copy(*this);
  if (indent_.count != 0) copy.indent_.count += n * increment_.count;
  return copy;
}

std::shared_ptr<ToStringContext::UnitExprFcn const> const& ToStringContext::makeDefaultUnitExprFcn() {
  static auto const& fcn = shared_default(make_default_unit_expr_fcn());
  return fcn;
}

std::shared_ptr<ToStringContext::MapIdentifierFcn const> const& ToStringContext::makeDefaultMapIdentifierFcn() {
  static auto const& fcn =
      shared_default(MapIdentifierFcn([](qdf::NbId const& id) { return qdf::BasicNbIdPath<1>(id); }));
  return fcn;
}

ToStringContext::UnitExprFcn make_default_unit_expr_fcn() {
  return [](UnitExpr const& u, ToStringContext const& c) {
    std::u16string out;
    detail::append_default_unit_expr(out, u, c);
    return out;
  };
}

ToStringContext::UnitExprFcn make_error_always_unit_expr_fcn() {
  return [](UnitExpr const& u, ToStringContext const& c) -> std::u16string {
    ToStringContext plain(c);
    plain.unitExprFcn(make_default_unit_expr_fcn());
    std::u16string const text = u"UnexpectedUnitExpr: " + to_string(Expr(u), plain);
    throw UnexpectedUnitExprHolding(qdf::ustring_to_local_encoded_string(text), u);
  };
}

ToStringContext::UnitExprFcn make_ctor_unit_expr_fcn(qdf::BasicNbIdPath<1> ctorPath) {
  return [ctorPath = std::move(ctorPath)](UnitExpr const& u, ToStringContext const& c) {
    CharacterVectorLiteral const unitText(detail::widened(u.unit().value().view()), qdf::Range());
    return to_string(Expr(make_variable(ctorPath, {u.expr(), unitText}, qdf::Range())), c);
  };
}

}  // namespace veltrix::compiler::core
