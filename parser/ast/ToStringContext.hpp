#pragma once

#include <boost/optional.hpp>
#include <functional>
#include <memory>
#include <qdf/NbId.hpp>
#include <qdf/NbIdPath.hpp>
#include <stdexcept>
#include <string>
#include <veltrix/compiler/core/export.hpp>

namespace veltrix::compiler::core {

class Expr;
class UnitExpr;

// Blanks added by one nesting level, and blanks in front of the current
// line: two types so that calls cannot mix them up.
struct Increment {
  unsigned long count;
};
struct Indentation {
  unsigned long count;
};

// The options of one printing run, carried down the tree by value. Copies
// share the unit-expression function and the identifier mapping.
class VELTRIX_CORE_API ToStringContext {
 public:
  using UnitExprFcn = std::function<std::u16string(UnitExpr const&, ToStringContext const&)>;
  using MapIdentifierFcn = std::function<qdf::BasicNbIdPath<1>(qdf::NbId const&)>;
  using OutputFcn = std::function<boost::optional<std::u16string>(Expr const&, ToStringContext const&)>;

  // The shared default functions, right values, increment 2, indentation 0.
  ToStringContext();

  UnitExprFcn const& unitExprFcn() const { return *unitExprFcn_; }
  bool fvaAsStruct() const { return fvaAsStruct_; }
  bool asUserStr() const { return asUserStr_; }
  bool asRValue() const { return asRValue_; }
  Increment increment() const { return increment_; }
  Indentation indent() const { return indent_; }
  MapIdentifierFcn const& mapIdentifierFcn() const { return *mapIdentifierFcn_; }
  OutputFcn const& outputFcn() const { return outputFcn_; }

  // Each setter changes this context only.
  void unitExprFcn(UnitExprFcn fcn);
  // A field-value array as a struct(...) call.
  void fvaAsStruct(bool value) { fvaAsStruct_ = value; }
  // Text for people: internal kinds without their reserved calls.
  void asUserStr(bool value) { asUserStr_ = value; }
  void asRValue(bool value) { asRValue_ = value; }
  void increment(Increment value) { increment_ = value; }
  void indent(Indentation value) { indent_ = value; }
  void mapIdentifierFcn(MapIdentifierFcn fcn);
  // Asked first for every expression printed; a text it gives is used as is.
  void outputFcn(OutputFcn fcn) { outputFcn_ = std::move(fcn); }

  // An empty mapping function raises std::bad_function_call.
  qdf::BasicNbIdPath<1> mapIdentifier(qdf::NbId const& id) const { return mapIdentifierFcn()(id); }
  // indent() blanks.
  std::u16string indentStr() const;
  // Empty for a right value, else indentStr().
  std::u16string leadingIndentStr() const;
  // A copy that prints as a right value.
  ToStringContext rvalue() const;
  // A copy indented by `n` more levels; indentation 0 (the one-line forms)
  // stays 0.
  ToStringContext incrementIndent(unsigned long n) const;

  // The process-wide defaults every default context shares.
  static std::shared_ptr<UnitExprFcn const> const& makeDefaultUnitExprFcn();
  static std::shared_ptr<MapIdentifierFcn const> const& makeDefaultMapIdentifierFcn();

 private:
  std::shared_ptr<UnitExprFcn const> unitExprFcn_;
  bool fvaAsStruct_ = false;
  bool asUserStr_ = false;
  bool asRValue_ = true;
  Increment increment_{2};
  Indentation indent_{0};
  std::shared_ptr<MapIdentifierFcn const> mapIdentifierFcn_;
  OutputFcn outputFcn_;
};

// Raised where a unit expression was printed that must not occur;
// unitExpr() tells which one.
class VELTRIX_CORE_API UnexpectedUnitExpr : public std::logic_error {
 public:
  using std::logic_error::logic_error;
  virtual UnitExpr const& unitExpr() const = 0;
};

// {expr, 'unit'}.
VELTRIX_CORE_API ToStringContext::UnitExprFcn make_default_unit_expr_fcn();
// Never gives a text: raises UnexpectedUnitExpr with the default text of the
// unit expression.
VELTRIX_CORE_API ToStringContext::UnitExprFcn make_error_always_unit_expr_fcn();
// A call of `ctorPath` with the expression and the unit text as a character
// vector: ctor(expr, 'unit').
VELTRIX_CORE_API ToStringContext::UnitExprFcn make_ctor_unit_expr_fcn(qdf::BasicNbIdPath<1> ctorPath);

}  // namespace veltrix::compiler::core
