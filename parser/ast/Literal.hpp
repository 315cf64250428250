#pragma once

#include <iosfwd>
#include <qdf/NumberString.hpp>
#include <qdf/Range.hpp>
#include <quant2/core/ExprString.hpp>
#include <string>
#include <utility>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Located.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

class Token;

// How a literal prints: the number text as written; the character vector
// between single quotes with each single quote doubled; the unit text
// between single quotes.
struct VELTRIX_CORE_API SimpleOutputter {
  static void append(std::u16string& out, qdf::NumberString const& number);
};
struct VELTRIX_CORE_API CharacterVectorOutputter {
  static void append(std::u16string& out, std::u16string const& text);
  void operator()(std::basic_ostream<char16_t>& out, std::u16string const& text) const;
  // The text in the local narrow encoding.
  void operator()(std::ostream& out, std::u16string const& text) const;
};
struct VELTRIX_CORE_API SingleQuoteOutputter {
  static void append(std::u16string& out, quant2::core::ExprString const& unit);
};

// A literal held by value (inside Expr and inside the records of unit and
// value expressions): the value and its source range. `Outputter` only
// chooses how the value prints.
template <class Value, class Outputter>
class VELTRIX_CORE_API Literal : public detail::ValueNode<Literal<Value, Outputter>, detail::Field<"value", Value>,
                                                          detail::Field<"range", detail::IgnoreValue<qdf::Range>>>,
                                 public detail::Ranged<Literal<Value, Outputter>> {
  using Base = detail::ValueNode<Literal<Value, Outputter>, detail::Field<"value", Value>,
                                 detail::Field<"range", detail::IgnoreValue<qdf::Range>>>;

 public:
  Literal(Value value, qdf::Range const& range) : Base(std::in_place, std::move(value), range) {}

  Value const& value() const noexcept { return this->template field<"value">(); }
};

// A number as written, for example 2.5e-3.
using NumberLiteral = Literal<qdf::NumberString, SimpleOutputter>;
// A character vector, quotes removed and doubled quotes collapsed.
using CharacterVectorLiteral = Literal<std::u16string, CharacterVectorOutputter>;
// The unit of a unit or value expression, as the unit library checked it.
using UnitLiteral = Literal<quant2::core::ExprString, SingleQuoteOutputter>;

VELTRIX_AST_FAMILY(NumberLiteral);
VELTRIX_AST_FAMILY(CharacterVectorLiteral);
VELTRIX_AST_FAMILY(UnitLiteral);

// The character vector of a STRING ('...') or STRING_LITERAL ("...") token:
// the enclosing quotes dropped and each doubled quote of the token's own kind
// made one; the range is the token's, quotes included.
VELTRIX_CORE_API CharacterVectorLiteral to_cv_literal(Token const& token);

}  // namespace veltrix::compiler::core
