#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/ForLoop.hpp>
#include <veltrix/compiler/core/parser/ast/detail/BlockText.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ForLoopRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>
#include <veltrix/compiler/core/parser/ast/detail/SemanticSectionsRelations.hpp>

namespace veltrix::compiler::core {

ForLoop::ForLoop(IdentValuePair const& idValuePair, SemanticSections const& body)
    : RecordNode(std::in_place, idValuePair, body) {}
VELTRIX_AST_DEFINE_RECORD_NODE(ForLoop);
VELTRIX_AST_DEFINE_INTERNAL_RELATIONS(ForLoop, equal, hash);

IdentValuePair const& ForLoop::idValuePair() const { return field<"idValuePair">(); }
SemanticSections const& ForLoop::body() const { return field<"body">(); }

void detail::append(std::u16string& out, ForLoop const& loop, unsigned long indent, unsigned long step) {
  open_block(out, indent, u"for ");
  append(out, loop.idValuePair());
  out += u'\n';
  append(out, loop.body(), indent + step, step);
  close_block(out, indent);
}

std::u16string ForLoop::string(unsigned long indent, unsigned long step) const {
  return detail::printed(*this, indent, step);
}

}  // namespace veltrix::compiler::core
