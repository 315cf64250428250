/*
 * Implements what both kinds of when-clause branch share: access to the predicate and its
 * assignments, and their printing. The definitions are templates kept in this source, so the
 * explicit instantiations at the end supply them to other sources. The derived class contributes
 * its keyword, which is the sole difference in the printed text.
 */
#include <veltrix/compiler/core/parser/ast/ElseWhenBranch.hpp>
#include <veltrix/compiler/core/parser/ast/EventBranch.hpp>
#include <veltrix/compiler/core/parser/ast/WhenBranch.hpp>
#include <veltrix/compiler/core/parser/ast/detail/BlockText.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>

namespace veltrix::compiler::core::detail {

template <class Branch>
EventBranch<Branch>::EventBranch(Expr const& predicate, kerv::core::tmpl::Expressions<IdentValuePair> const& body)
    : EventBranch::ValueNode(std::in_place, predicate, body) {}

template <class Branch>
Expr const& EventBranch<Branch>::predicate() const {
  // The base class depends on Branch, so `this->template` is needed for the compiler to look up
  // field there and parse it as a template.
  return this->template field<"predicate">();
}
template <class Branch>
kerv::core::tmpl::Expressions<IdentValuePair> const& EventBranch<Branch>::body() const {
  return this->template field<"body">();
}
template <class Branch>
qdf::Location EventBranch<Branch>::location() const {
  return expr_location(predicate());
}

// Opens a block without closing it, because further branches may follow before the clause ends.
template <class Branch>
void append(std::u16string& out, EventBranch<Branch> const& branch, unsigned long indent, unsigned long step) {
  open_block(out, indent, Branch::keyword);
  append(out, branch.predicate(), ToStringContext());
  out += u'\n';
  append_elements(out, branch.body(), u";\n", [indent, step](std::u16string& text, IdentValuePair const& pair) {
    // The pair printer takes no indentation, so the blanks go first: indent 2 and step 2 give 4.
    append_blanks(text, indent + step);
    append(text, pair);
  });
}

template <class Branch>
std::u16string EventBranch<Branch>::string(unsigned long indent, unsigned long step) const {
  return printed(*this, indent, step);
}

// The two kinds of branch.
template class EventBranch<WhenBranch>;
// Another kind of branch would need its own line here and among the append instantiations below,
// or its users would fail to link.
template class EventBranch<ElseWhenBranch>;
// append is a free template, not a member, so the class instantiations do not name it.
template void append(std::u16string&, EventBranch<WhenBranch> const&, unsigned long, unsigned long);
template void append(std::u16string&, EventBranch<ElseWhenBranch> const&, unsigned long, unsigned long);

}  // namespace veltrix::compiler::core::detail
