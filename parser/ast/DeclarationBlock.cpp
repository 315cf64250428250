#include <boost/make_shared.hpp>
#include <cassert>
#include <qdf/Compare.hpp>
#include <veltrix/compiler/core/parser/ast/DeclarationBlock.hpp>
#include <veltrix/compiler/core/parser/ast/ToStringContext.hpp>
#include <veltrix/compiler/core/parser/ast/detail/BlockText.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/MemberTypeRow.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>

namespace veltrix::compiler::core {

struct DeclarationBlock::Data {
  SharedFields fields;
  qdf::Location location;
};

DeclarationBlock::DeclarationBlock(MemberType::Value type,
                                   kerv::core::tmpl::Expressions<IdentValuePair> const& attributes,
                                   kerv::core::tmpl::Expressions<DeclarationItem> const& declarations,
                                   qdf::Location location)
    : data_(boost::make_shared<Data const>(Data{{type, attributes, declarations}, std::move(location)})) {}
VELTRIX_AST_DEFINE_RELATIONS(DeclarationBlock, hash, digest);

DeclarationBlock::SharedFields const& DeclarationBlock::fields() const noexcept { return data_->fields; }

MemberType::Value DeclarationBlock::type() const { return std::get<0>(fields()); }
kerv::core::tmpl::Expressions<IdentValuePair> const& DeclarationBlock::attributes() const {
  return std::get<1>(fields());
}
kerv::core::tmpl::Expressions<DeclarationItem> const& DeclarationBlock::declarations() const {
  return std::get<2>(fields());
}
unsigned long DeclarationBlock::numOfAttributes() const { return attributes().size(); }
IdentValuePair const& DeclarationBlock::attribute(unsigned long i) const {
  assert(i < numOfAttributes());
  return attributes()[i];
}
unsigned long DeclarationBlock::numOfDeclarations() const { return declarations().size(); }
DeclarationItem const& DeclarationBlock::declaration(unsigned long i) const {
  assert(i < numOfDeclarations());
  return declarations()[i];
}
qdf::Location DeclarationBlock::location() const { return data_->location; }

bool DeclarationBlock::operator==(DeclarationBlock const& other) const {
  return detail::Family::equal<false>(*this, other);
}

bool DeclarationBlock::operator<(DeclarationBlock const& other) const {
  using detail::Family;
  return type() < other.type() && Family::compareField(attributes(), other.attributes()) == qdf::compare_less &&
         Family::compareField(declarations(), other.declarations()) == qdf::compare_less;
}

std::u16string DeclarationBlock::typeString(MemberType::Value type) { return detail::member_type_row(type).section; }

MemberType::Value DeclarationBlock::declarationType(TokenId::Value token) { return TokenId::memberType(token); }

void detail::append(std::u16string& out, DeclarationBlock const& block, unsigned long indent, unsigned long step) {
  open_block(out, indent, member_type_row(block.type()).section);
  append_attributes(out, block.attributes());
  out += u'\n';
  // Items print alike at any depth of the block.
  ToStringContext const context;
  append_elements(out, block.declarations(), u";\n", [&](std::u16string& text, DeclarationItem const& item) {
    append_blanks(text, indent + step);
    append(text, item, context);
  });
  close_block(out, indent);
}

std::u16string DeclarationBlock::string(unsigned long indent, unsigned long step) const {
  return detail::printed(*this, indent, step);
}

}  // namespace veltrix::compiler::core
