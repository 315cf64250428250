#pragma once

#include <kerv/core/tmpl/Expressions.hpp>
#include <string>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/DefinitionsBlock.hpp>
#include <veltrix/compiler/core/parser/ast/FileSource.hpp>
#include <veltrix/compiler/core/parser/ast/Ident.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

// function [ outputs ] = name( inputs ) definitions blocks end: a function
// written in the modeling language, the whole of a file or a local function
// after its model. The grammar gives it at least one definitions block. Its
// equality is internal (detail/VLXFunctionRelations.hpp): the same record,
// or the name's text, the outputs, the inputs, the blocks and the source
// kind, in that order.
class VELTRIX_CORE_API VLXFunction
    : public detail::RecordNode<VLXFunction, detail::Field<"name", Ident>,
                                detail::Field<"outputs", kerv::core::tmpl::Expressions<Ident>>,
                                detail::Field<"inputs", kerv::core::tmpl::Expressions<Ident>>,
                                detail::Field<"definitionsBlocks", kerv::core::tmpl::Expressions1<DefinitionsBlock>>,
                                detail::Field<"functionSource", FileSource>> {
 public:
  // Shares the name and the lists.
  VLXFunction(Ident const& name, kerv::core::tmpl::Expressions<Ident> const& outputs,
              kerv::core::tmpl::Expressions<Ident> const& inputs,
              kerv::core::tmpl::Expressions1<DefinitionsBlock> const& definitionsBlocks,
              FileSource const& functionSource);
  VELTRIX_AST_RECORD_NODE(VLXFunction);

  Ident const& name() const;
  kerv::core::tmpl::Expressions<Ident> const& outputs() const;
  kerv::core::tmpl::Expressions<Ident> const& inputs() const;
  kerv::core::tmpl::Expressions1<DefinitionsBlock> const& definitionsBlocks() const;
  FileSource functionSource() const;
  // The function line (each identifier after one blank, each comma right
  // after its identifier: "function [ y, z ] = f( x )", "[ ]" and "( )" for
  // none), each definitions block one step deeper, and "end \n".
  std::u16string string(unsigned long indent, unsigned long step) const;
};

}  // namespace veltrix::compiler::core
