#pragma once

#include <string>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/ClassInitializer.hpp>
#include <veltrix/compiler/core/parser/ast/Connection.hpp>
#include <veltrix/compiler/core/parser/ast/EqnItem.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/IdListValuePair.hpp>
#include <veltrix/compiler/core/parser/ast/IdentValuePair.hpp>
#include <veltrix/compiler/core/parser/ast/MemberAnnotation.hpp>
#include <veltrix/compiler/core/parser/ast/Name.hpp>
#include <veltrix/compiler/core/parser/ast/Through.hpp>
#include <veltrix/compiler/core/parser/ast/WhenClause.hpp>
#include <veltrix/compiler/core/parser/ast/build/ASTBuilder.hpp>

// Single pieces of source text read on their own, for the other libraries of
// the tool chain. Each parser places its snippet into a minimal component
// named dummy, in the one section where such a piece is legal, parses and
// builds that component and takes the piece out. The snippet begins on line 3
// of that text at column 1 (the base-class forms: line 1, after the 18
// characters of "component dummy < "), and so do the locations of what is
// built. A syntax error becomes, for most parsers, an unlocated diagnostic of
// the component "quadrel:veltrix:compiler:core:ast" naming the snippet;
// whatever the builder raises passes unchanged. A parser given a builder
// builds with it (so its value converter applies); the others build with
// ASTBuilder(). Nothing is kept between calls.
//
// Each std::string overload takes ASCII text: a byte of 128 or above raises
// std::logic_error "parsing non-ASCII std::string: " followed by the text
// with every byte escaped, before anything is parsed.
namespace veltrix::compiler::core {

// The base-class name of "component dummy < text". Syntax errors pass as the
// parser raised them, located in that text.
VELTRIX_CORE_API Name str_to_astname(std::u16string const& text);
VELTRIX_CORE_API Name str_to_astname(std::string const& text);

// The base-class initializer, named arguments and name; errors as above.
VELTRIX_CORE_API ClassInitializer str_to_classinitializer(std::u16string const& text, ASTBuilder const& builder);

// One equation item: InvalidExpressionSyntax with the text when it does not
// parse or holds other than one item.
VELTRIX_CORE_API EqnItem str_to_asteqnitem(std::u16string const& text, ASTBuilder const& builder);
VELTRIX_CORE_API EqnItem str_to_asteqnitem(std::string const& text, ASTBuilder const& builder);
VELTRIX_CORE_API EqnItem str_to_asteqnitem(std::u16string const& text);
VELTRIX_CORE_API EqnItem str_to_asteqnitem(std::string const& text);

// One expression: as str_to_asteqnitem, and AssertionNotExpression with the
// text for an assert item.
VELTRIX_CORE_API Expr str_to_astexpr(std::u16string const& text, ASTBuilder const& builder);
VELTRIX_CORE_API Expr str_to_astexpr(std::string const& text, ASTBuilder const& builder);
VELTRIX_CORE_API Expr str_to_astexpr(std::u16string const& text);
VELTRIX_CORE_API Expr str_to_astexpr(std::string const& text);
// The same, its locations in the file "dummy.vlx".
VELTRIX_CORE_API Expr str_to_astexpr_with_dummy_filename(std::string const& text);

// One expression per text, in order: InvalidExpressionSyntax with the texts
// joined by ", " when they do not parse or one holds other than one item;
// AssertionNotExpression with the text of the first assert item.
VELTRIX_CORE_API std::vector<Expr> strs_to_astexprs(std::vector<std::u16string> const& texts);
VELTRIX_CORE_API std::vector<Expr> strs_to_astexprs(std::vector<std::string> const& texts);

// Every expression of a text of any number of equation items, in order. A
// syntax error is the parser's, its line counted in the text (the first line
// is line 1); AssertionNotExpression with the whole text for an assert item.
VELTRIX_CORE_API std::vector<Expr> str_to_astexprs(std::u16string const& text);
VELTRIX_CORE_API std::vector<Expr> str_to_astexprs(std::string const& text);

// The first through statement of a branches section holding the text;
// InvalidThroughSyntax with the text when it does not parse or holds none.
VELTRIX_CORE_API Through str_to_astthrough(std::u16string const& text, ASTBuilder const& builder);
VELTRIX_CORE_API Through str_to_astthrough(std::u16string const& text);
VELTRIX_CORE_API Through str_to_astthrough(std::string const& text);

// The first connect statement, likewise; InvalidConnectionSyntax.
VELTRIX_CORE_API Connection str_to_astconnection(std::u16string const& text, ASTBuilder const& builder);
VELTRIX_CORE_API Connection str_to_astconnection(std::u16string const& text);
VELTRIX_CORE_API Connection str_to_astconnection(std::string const& text);

// The first when clause of an events section; InvalidConnectionSyntax too,
// as when clauses have no diagnostic of their own.
VELTRIX_CORE_API WhenClause str_to_whenclause(std::u16string const& text, ASTBuilder const& builder);
VELTRIX_CORE_API WhenClause str_to_whenclause(std::u16string const& text);
VELTRIX_CORE_API WhenClause str_to_whenclause(std::string const& text);

// The parameter declaration "ids=value;" (both texts go in unchanged).
// Syntax errors pass as the parser raised them; a section that ends up
// holding no declaration raises InvalidExpressionSyntax with "ids=value";
// another kind of declaration raises qdf::BadGet.
VELTRIX_CORE_API IdListValuePair str_to_IdListValuePair(std::u16string const& ids, std::u16string const& value,
                                                        ASTBuilder const& builder);
VELTRIX_CORE_API IdListValuePair str_to_IdListValuePair(std::string const& ids, std::string const& value,
                                                        ASTBuilder const& builder);
VELTRIX_CORE_API IdListValuePair str_to_IdListValuePair(std::u16string const& ids, std::u16string const& value);
VELTRIX_CORE_API IdListValuePair str_to_IdListValuePair(std::string const& ids, std::string const& value);

// The first class annotation (name = value) and the first member annotation
// of an annotations section holding the text; InvalidAnnotationSyntax with
// the text when it does not parse or holds none of the kind.
VELTRIX_CORE_API IdentValuePair str_to_ivpair(std::u16string const& text);
VELTRIX_CORE_API IdentValuePair str_to_ivpair(std::string const& text);
VELTRIX_CORE_API MemberAnnotation str_to_annotation(std::u16string const& text);
VELTRIX_CORE_API MemberAnnotation str_to_annotation(std::string const& text);

}  // namespace veltrix::compiler::core
