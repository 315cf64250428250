#pragma once

#include <qdf/Location.hpp>
#include <qdf/Range.hpp>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/ConcreteValueExpr.hpp>
#include <veltrix/compiler/core/parser/ast/EndIndex.hpp>
#include <veltrix/compiler/core/parser/ast/ExprHandle.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/FieldValueArrayExpr.hpp>
#include <veltrix/compiler/core/parser/ast/FullPathVariable.hpp>
#include <veltrix/compiler/core/parser/ast/IfExpr.hpp>
#include <veltrix/compiler/core/parser/ast/LetExpr.hpp>
#include <veltrix/compiler/core/parser/ast/Literal.hpp>
#include <veltrix/compiler/core/parser/ast/MRVIndex.hpp>
#include <veltrix/compiler/core/parser/ast/MatrixExpr.hpp>
#include <veltrix/compiler/core/parser/ast/ModechartEqnExpr.hpp>
#include <veltrix/compiler/core/parser/ast/NamedArgumentName.hpp>
#include <veltrix/compiler/core/parser/ast/NativeFunctionCall.hpp>
#include <veltrix/compiler/core/parser/ast/NumbraFunctionCall.hpp>
#include <veltrix/compiler/core/parser/ast/ObjectRef.hpp>
#include <veltrix/compiler/core/parser/ast/OpExpr.hpp>
#include <veltrix/compiler/core/parser/ast/RelativePathVariable.hpp>
#include <veltrix/compiler/core/parser/ast/TaggedUnion.hpp>
#include <veltrix/compiler/core/parser/ast/Time.hpp>
#include <veltrix/compiler/core/parser/ast/TransitionExpr.hpp>
#include <veltrix/compiler/core/parser/ast/UnitExpr.hpp>
#include <veltrix/compiler/core/parser/ast/ValueExpr.hpp>
#include <veltrix/compiler/core/parser/ast/ValueRef.hpp>
#include <veltrix/compiler/core/parser/ast/Variable.hpp>
#include <veltrix/compiler/core/parser/ast/VeltrixFunctionCall.hpp>
#include <veltrix/compiler/core/parser/ast/VeltrixLocalFunctionCall.hpp>

namespace veltrix::compiler::core {

// An expression: one of the expression kinds, held in place. The kinds are
// listed in index order; the index is what id() answers, what orders
// different kinds and what the digest starts with, so it never changes.
// Copies share the records of the held kind; no alternative is copied
// deeply.
class VELTRIX_CORE_API Expr : public detail::TaggedUnion<Time,                      // 0
                                                         EndIndex,                  // 1
                                                         NumberLiteral,             // 2
                                                         CharacterVectorLiteral,    // 3
                                                         Variable,                  // 4
                                                         FullPathVariable,          // 5
                                                         RelativePathVariable,      // 6
                                                         UnitExpr,                  // 7
                                                         ValueExpr,                 // 8
                                                         MatrixExpr,                // 9
                                                         FieldValueArrayExpr,       // 10
                                                         IfExpr,                    // 11
                                                         OpExpr,                    // 12
                                                         LetExpr,                   // 13
                                                         ConcreteValueExpr,         // 14
                                                         MRVIndex,                  // 15
                                                         TransitionExpr,            // 16
                                                         ModechartEqnExpr,          // 17
                                                         NativeFunctionCall,        // 18
                                                         NumbraFunctionCall,        // 19
                                                         VeltrixFunctionCall,       // 20
                                                         VeltrixLocalFunctionCall,  // 21
                                                         ValueRef,                  // 22
                                                         ObjectRef> {               // 23
 public:
  // Time().
  Expr();
  // Expr(Time), Expr(Variable), ...: holds the kind, taken over.
  using TaggedUnion::TaggedUnion;

  Expr(Expr const& other);
  Expr(Expr&& other) noexcept;
  Expr& operator=(Expr other) noexcept;
  ~Expr();
};

// Kinds order by their index; the family of the held kinds decides within a
// kind.
VELTRIX_AST_FAMILY(Expr);

// The source range of the expression; an impossible kind index raises
// std::logic_error "invalid visit", here and below.
VELTRIX_CORE_API qdf::Range expr_range(Expr const& expr);
// The begin of expr_range.
VELTRIX_CORE_API qdf::Location expr_location(Expr const& expr);
VELTRIX_CORE_API unsigned long expr_line(Expr const& expr);
// The precedence level of an operator expression; 0 (tightest) for every
// other kind, which therefore never needs parentheses. An operator outside
// the table raises std::logic_error.
VELTRIX_CORE_API unsigned long expr_precedence(Expr const& expr);

}  // namespace veltrix::compiler::core
