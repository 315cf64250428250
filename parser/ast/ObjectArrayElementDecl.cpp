#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/ObjectArrayElementDecl.hpp>
#include <veltrix/compiler/core/parser/ast/ToStringContext.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/IdParenIdsRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ObjectArrayElementDeclRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>

namespace veltrix::compiler::core {

ObjectArrayElementDecl::ObjectArrayElementDecl() : RecordNode(std::in_place, IdParenIds(), Expr()) {}
ObjectArrayElementDecl::ObjectArrayElementDecl(IdParenIds const& LHS, Expr const& RHS)
    : RecordNode(std::in_place, LHS, RHS) {}
VELTRIX_AST_DEFINE_RECORD_NODE(ObjectArrayElementDecl);
VELTRIX_AST_DEFINE_INTERNAL_FAMILY(ObjectArrayElementDecl);

IdParenIds const& ObjectArrayElementDecl::LHS() const { return field<"LHS">(); }
Expr const& ObjectArrayElementDecl::RHS() const { return field<"RHS">(); }

void detail::append(std::u16string& out, ObjectArrayElementDecl const& element, ToStringContext const& context) {
  append(out, element.LHS());
  out += u" = ";
  append_rvalue(out, element.RHS(), context);
}

std::u16string ObjectArrayElementDecl::string(ToStringContext const& context) const {
  return detail::printed(*this, context);
}

}  // namespace veltrix::compiler::core
