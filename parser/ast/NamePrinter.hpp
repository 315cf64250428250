#pragma once

#include <iosfwd>
#include <kerv/core/tmpl/Expressions.hpp>
#include <string>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Arguments.hpp>
#include <veltrix/compiler/core/parser/ast/ConcreteValueExpr.hpp>
#include <veltrix/compiler/core/parser/ast/IdParenSubs.hpp>
#include <veltrix/compiler/core/parser/ast/IdValueIndices.hpp>
#include <veltrix/compiler/core/parser/ast/IdentValuePair.hpp>
#include <veltrix/compiler/core/parser/ast/ParenSubs.hpp>
#include <veltrix/compiler/core/parser/ast/ToStringContext.hpp>
#include <veltrix/compiler/core/parser/ast/UniquePathElement.hpp>
#include <veltrix/compiler/core/parser/ast/ValueRefTail.hpp>

// The texts of the parts of names and references. Only the first
// identifier of a printed name goes through the context's identifier
// mapping.
namespace veltrix::compiler::core {

class Expr;

// The identifier, mapped, then its subscripts.
VELTRIX_CORE_API std::u16string to_string(IdParenSubs const& component, ToStringContext const& context);
// The components joined by "."; empty for an empty path.
VELTRIX_CORE_API std::u16string to_string(IdSubsPath const& path, ToStringContext const& context);
VELTRIX_CORE_API std::u16string to_string(Arguments const& arguments, ToStringContext const& context);

// "(" the values joined by "," ")".
VELTRIX_CORE_API std::u16string to_string(kerv::core::tmpl::Expressions<ConcreteValueExpr> const& indices,
                                          ToStringContext const& context);
// The components joined by ".", each with its index list when it has one.
VELTRIX_CORE_API std::u16string to_string(kerv::core::tmpl::Expressions<IdValueIndices> const& path,
                                          ToStringContext const& context);
// The reserved call of an identifier tail or of a subscript tail.
VELTRIX_CORE_API std::u16string to_string(ValueRefTail const& tail, ToStringContext const& context);

// "(" the pairs joined by ", " ")", or nothing when there are none.
VELTRIX_CORE_API std::u16string attributes_string(kerv::core::tmpl::Expressions<IdentValuePair> const& pairs);

// The variable that spells a unique path in source text, as
// member(3).arraymember(1, 2).base.
VELTRIX_CORE_API Expr to_expr(UniquePath const& path);

// Under a default context, in the local narrow encoding.
VELTRIX_CORE_API std::ostream& operator<<(std::ostream& out, ParenSubs const& subs);
VELTRIX_CORE_API std::ostream& operator<<(std::ostream& out, IdParenSubs const& component);
VELTRIX_CORE_API std::ostream& operator<<(std::ostream& out, IdSubsPath const& path);
VELTRIX_CORE_API std::ostream& operator<<(std::ostream& out, Arguments const& arguments);
VELTRIX_CORE_API std::ostream& operator<<(std::ostream& out, kerv::core::tmpl::Expressions<IdValueIndices> const& path);

}  // namespace veltrix::compiler::core
