/*
 * Stores and prints one branch of a conditional section, once for both kinds of branch. The
 * constructor moves the body to the heap, declarations() hides that pointer, and string() runs
 * append through the shared printing helper. The derived class contributes only its keyword.
 */
#include <boost/make_shared.hpp>
#include <veltrix/compiler/core/parser/ast/ElseifSection.hpp>
#include <veltrix/compiler/core/parser/ast/IfSection.hpp>
#include <veltrix/compiler/core/parser/ast/PredicatedSection.hpp>
#include <veltrix/compiler/core/parser/ast/detail/BlockText.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>

namespace veltrix::compiler::core::detail {

// The body is copied once, here; the caller's object stays independent of the branch.
template <class Section>
PredicatedSection<Section>::PredicatedSection(Expr const& predicate, DeclarativeSections const& declarations)
    : PredicatedSection::ValueNode(std::in_place, predicate, boost::make_shared<DeclarativeSections>(declarations)) {}

template <class Section>
Expr const& PredicatedSection<Section>::predicate() const {
  // The base depends on Section, so the member template is found only through this-> and the
  // template keyword.
  return this->template field<"predicate">();
}
template <class Section>
DeclarativeSections const& PredicatedSection<Section>::declarations() const {
  // The constructor always fills the pointer, so it is dereferenced without a test.
  return *this->template field<"declarations">();
}

template <class Section>
void append(std::u16string& out, PredicatedSection<Section> const& section, unsigned long indent, unsigned long step) {
  // The keyword ends in a blank, so the predicate can follow directly.
  open_block(out, indent, Section::keyword);
  append(out, section.predicate(), ToStringContext());
  out += u'\n';
  // With indent 2 and step 2 the body starts at 4.
  append(out, section.declarations(), indent + step, step);
}

template <class Section>
std::u16string PredicatedSection<Section>::string(unsigned long indent, unsigned long step) const {
  return printed(*this, indent, step);
}

// The two kinds of branch.
template class PredicatedSection<IfSection>;
template class PredicatedSection<ElseifSection>;
// The template's body is in this source, so callers elsewhere link against these two
// instantiations.
template void append(std::u16string&, PredicatedSection<IfSection> const&, unsigned long, unsigned long);
template void append(std::u16string&, PredicatedSection<ElseifSection> const&, unsigned long, unsigned long);

}  // namespace veltrix::compiler::core::detail
