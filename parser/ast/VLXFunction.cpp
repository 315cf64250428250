/*
 * Stores a modeling-language function as a record and turns it back into source text. string()
 * hands the node to detail::printed with the indent and step, while detail::append puts the text
 * together in one pass over a single output string. It writes the header line first, then the
 * definitions blocks, then the closing line.
 */
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/VLXFunction.hpp>
#include <veltrix/compiler/core/parser/ast/detail/BlockText.hpp>
#include <veltrix/compiler/core/parser/ast/detail/DefinitionsBlockRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>
#include <veltrix/compiler/core/parser/ast/detail/TextAppend.hpp>
#include <veltrix/compiler/core/parser/ast/detail/VLXFunctionRelations.hpp>
#include <veltrix/compiler/core/parser/parse/Kind.hpp>

namespace veltrix::compiler::core {

VLXFunction::VLXFunction(Ident const& name, kerv::core::tmpl::Expressions<Ident> const& outputs,
                         kerv::core::tmpl::Expressions<Ident> const& inputs,
                         kerv::core::tmpl::Expressions1<DefinitionsBlock> const& definitionsBlocks,
                         FileSource const& functionSource)
    : RecordNode(std::in_place, name, outputs, inputs, definitionsBlocks, functionSource) {}
VELTRIX_AST_DEFINE_RECORD_NODE(VLXFunction);
VELTRIX_AST_DEFINE_INTERNAL_RELATIONS(VLXFunction, equal);

Ident const& VLXFunction::name() const { return field<"name">(); }
kerv::core::tmpl::Expressions<Ident> const& VLXFunction::outputs() const { return field<"outputs">(); }
kerv::core::tmpl::Expressions<Ident> const& VLXFunction::inputs() const { return field<"inputs">(); }
kerv::core::tmpl::Expressions1<DefinitionsBlock> const& VLXFunction::definitionsBlocks() const {
  return field<"definitionsBlocks">();
}
// Returned by value, unlike the other accessors, which give references.
FileSource VLXFunction::functionSource() const { return field<"functionSource">(); }

namespace {

// " a, b": a blank before each identifier, a comma right after each but the
// last; nothing for none.
void append_identifiers(std::u16string& out, kerv::core::tmpl::Expressions<Ident> const& ids) {
  // append_joined puts in the commas, the callback the blank and the name, so y and z give " y,
  // z".
  detail::append_joined(out, ids, u",", [](std::u16string& text, Ident const& id) {
    text += u' ';
    detail::append(text, id);
  });
}

}  // namespace

void detail::append(std::u16string& out, VLXFunction const& function, unsigned long indent, unsigned long step) {
  open_block(out, indent, kind_image(Kind::FUNCTION));
  out += u" [";
  append_identifiers(out, function.outputs());
  // The blank before the bracket comes from here and not from the list, so with no outputs " ["
  // and " ] = " still join to " [ ] = ".
  out += u" ] = ";
  append(out, function.name());
  out += u'(';
  append_identifiers(out, function.inputs());
  out += u" )\n";
  for (DefinitionsBlock const& block : function.definitionsBlocks()) append(out, block, indent + step, step);
  close_block(out, indent);
  out += u" \n";
}

std::u16string VLXFunction::string(unsigned long indent, unsigned long step) const {
  return detail::printed(*this, indent, step);
}

}  // namespace veltrix::compiler::core
