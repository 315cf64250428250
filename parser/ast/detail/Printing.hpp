#pragma once

#include <kerv/core/tmpl/Expressions.hpp>
#include <qdf/NbId.hpp>
#include <string>
#include <veltrix/compiler/core/parser/ast/EqnItem.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/NamedArgument.hpp>
#include <veltrix/compiler/core/parser/ast/ToStringContext.hpp>

// The printers as they work inside: each appends its text to one buffer
// that the whole walk shares, so that printing costs time in proportion to
// the text, whatever the nesting. The public printers (to_string, the
// string() members) make the buffer and return it.

namespace veltrix::compiler::core {

class AnnotationsBlock;
class BranchBlock;
class ClassInitializer;
class ConditionalSection;
class Connection;
class ConnectionArg;
class ConnectionBlock;
class ConnectionFirstArg;
class DeclarationBlock;
class DeclarationItem;
class DeclarativeSections;
class DefinitionsBlock;
class ElseSection;
class EntryBlock;
class EquationBlock;
class EventBlock;
class ForLoop;
class FunctionEqnItem;
class IdParenIds;
class ImportStmt;
class InitialMode;
class InitialSection;
class MemberAnnotation;
class Mode;
class Modechart;
class ModechartBlock;
class ModechartDeclaration;
class Model;
class ModesSection;
class Name;
class ObjectArrayElementDecl;
class SemanticSections;
class Through;
class Transition;
class TransitionsSection;
class VLXFunction;
class WhenClause;

}  // namespace veltrix::compiler::core

namespace veltrix::compiler::core::detail {

template <class Branch>
class EventBranch;
template <class Section>
class PredicatedSection;

// The text of to_string(expr, context): the output function first.
void append(std::u16string& out, Expr const& expr, ToStringContext const& context);
// The text of to_string(item, context): a statement at the indentation.
void append(std::u16string& out, EqnItem const& item, ToStringContext context);
void append(std::u16string& out, EqnAssertion const& assertion, Indentation indentation);
void append(std::u16string& out, Subscript const& subscript, ToStringContext const& context);
void append(std::u16string& out, ParenSubs const& subs, ToStringContext const& context);
void append(std::u16string& out, Arguments const& arguments, ToStringContext const& context);
void append(std::u16string& out, NamedArgument const& argument, ToStringContext const& context);
void append(std::u16string& out, IdParenSubs const& component, ToStringContext const& context);
void append(std::u16string& out, IdSubsPath const& path, ToStringContext const& context);
void append(std::u16string& out, kerv::core::tmpl::Expressions<ConcreteValueExpr> const& indices,
            ToStringContext const& context);
void append(std::u16string& out, kerv::core::tmpl::Expressions<IdValueIndices> const& path,
            ToStringContext const& context);
void append(std::u16string& out, ValueRefTail const& tail, ToStringContext const& context);
void append(std::u16string& out, IdListValuePair const& declaration, ToStringContext const& context);
void append(std::u16string& out, ElseifBranch const& branch, ToStringContext const& context);
// The identifier's text, not mapped.
void append(std::u16string& out, Ident const& id);
// The one identifier alone, or else all of them joined by ", " between
// `open` and `close`.
void append_names(std::u16string& out, kerv::core::tmpl::Expressions<Ident> const& ids, char16_t open, char16_t close);
// name = value, the value under a default context.
void append(std::u16string& out, IdentValuePair const& pair);
// "(" the pairs joined by ", " ")", or nothing for none.
void append_attributes(std::u16string& out, kerv::core::tmpl::Expressions<IdentValuePair> const& pairs);

// The structure of a model, as the classes' string() members write it.
void append(std::u16string& out, Name const& name);
void append(std::u16string& out, ImportStmt const& import, unsigned long indent);
void append(std::u16string& out, ClassInitializer const& initializer);
void append(std::u16string& out, MemberAnnotation const& annotation, unsigned long indent);
void append(std::u16string& out, IdParenIds const& element);
void append(std::u16string& out, ObjectArrayElementDecl const& element, ToStringContext const& context);
void append(std::u16string& out, DeclarationItem const& item, ToStringContext const& context);
void append(std::u16string& out, FunctionEqnItem const& item, ToStringContext const& context);

// Statements of blocks and their arguments, without indentation and
// without ";".
void append(std::u16string& out, Through const& through, ToStringContext const& context);
void append(std::u16string& out, Connection const& connection, ToStringContext const& context);
void append(std::u16string& out, ConnectionFirstArg const& argument, ToStringContext const& context);
void append(std::u16string& out, ConnectionArg const& argument, ToStringContext const& context);

// Blocks, in the frame of detail/BlockText.hpp: the keyword line at `indent`
// blanks, each level inside `step` blanks deeper.
void append(std::u16string& out, AnnotationsBlock const& block, unsigned long indent, unsigned long step);
void append(std::u16string& out, DeclarationBlock const& block, unsigned long indent, unsigned long step);
void append(std::u16string& out, EquationBlock const& block, unsigned long indent, unsigned long step);
void append(std::u16string& out, EntryBlock const& block, unsigned long indent, unsigned long step);
void append(std::u16string& out, BranchBlock const& block, unsigned long indent, unsigned long step);
void append(std::u16string& out, ConnectionBlock const& block, unsigned long indent, unsigned long step);
void append(std::u16string& out, EventBlock const& block, unsigned long indent, unsigned long step);
void append(std::u16string& out, WhenClause const& clause, unsigned long indent, unsigned long step);
template <class Branch>
void append(std::u16string& out, EventBranch<Branch> const& branch, unsigned long indent, unsigned long step);
void append(std::u16string& out, ModechartBlock const& block, unsigned long indent, unsigned long step);
void append(std::u16string& out, ModechartDeclaration const& declaration, unsigned long indent, unsigned long step);
void append(std::u16string& out, Modechart const& modechart, unsigned long indent, unsigned long step);
void append(std::u16string& out, ModesSection const& section, unsigned long indent, unsigned long step);
void append(std::u16string& out, Mode const& mode, unsigned long indent, unsigned long step);
void append(std::u16string& out, TransitionsSection const& section, unsigned long indent, unsigned long step);
void append(std::u16string& out, InitialSection const& section, unsigned long indent, unsigned long step);
// The lines of a section, which take no step of their own.
void append(std::u16string& out, Transition const& transition, unsigned long indent, unsigned long step);
void append(std::u16string& out, InitialMode const& initialMode, unsigned long indent, unsigned long step);
// The function and its definitions blocks end with "end \n", not "end".
void append(std::u16string& out, DefinitionsBlock const& block, unsigned long indent, unsigned long step);
void append(std::u16string& out, VLXFunction const& function, unsigned long indent, unsigned long step);
// Bodies and their sections: each block of a body at `indent`, followed by
// "\n"; a section's own blocks one step deeper. The model ends with
// "end \n".
void append(std::u16string& out, SemanticSections const& body, unsigned long indent, unsigned long step);
void append(std::u16string& out, DeclarativeSections const& body, unsigned long indent, unsigned long step);
void append(std::u16string& out, ForLoop const& loop, unsigned long indent, unsigned long step);
template <class Section>
void append(std::u16string& out, PredicatedSection<Section> const& section, unsigned long indent, unsigned long step);
void append(std::u16string& out, ElseSection const& section, unsigned long indent, unsigned long step);
void append(std::u16string& out, ConditionalSection const& section, unsigned long indent, unsigned long step);
void append(std::u16string& out, Model const& model, unsigned long indent, unsigned long step);

// What the default unit-expression function writes: {expr, 'unit'}, the
// expression under the context itself.
void append_default_unit_expr(std::u16string& out, UnitExpr const& unitExpr, ToStringContext const& context);
// The identifier as the context's mapping writes it.
void append_mapped(std::u16string& out, qdf::NbId const& id, ToStringContext const& context);
// The context's indentation; the leading one is none for a right value.
inline void append_indent(std::u16string& out, ToStringContext const& context) {
  out.append(context.indent().count, u' ');
}
inline void append_leading_indent(std::u16string& out, ToStringContext const& context) {
  if (!context.asRValue()) append_indent(out, context);
}
// The expression in right-value form: under the context when it asks for
// that form, else under a copy that does (made only then).
inline void append_rvalue(std::u16string& out, Expr const& expr, ToStringContext const& context) {
  if (context.asRValue()) return append(out, expr, context);
  append(out, expr, context.rvalue());
}

// What append writes for the arguments, as a string of its own.
template <class... Args>
std::u16string printed(Args const&... args) {
  std::u16string out;
  append(out, args...);
  return out;
}

}  // namespace veltrix::compiler::core::detail
