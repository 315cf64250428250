#pragma once

#include <boost/shared_ptr.hpp>
#include <kerv/core/tmpl/Expressions.hpp>
#include <qdf/Location.hpp>
#include <string>
#include <tuple>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/DeclarationItem.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/IdentValuePair.hpp>
#include <veltrix/compiler/core/parser/ast/MemberType.hpp>
#include <veltrix/compiler/core/parser/parse/TokenId.hpp>

namespace veltrix::compiler::core {

namespace detail {
struct NodeAccess;
}

// parameters (attributes) items end, and the other eight declaration
// sections: the kind of member declared, the section's attribute pairs and
// its items, in source order. Copies share one immutable data record; there
// is no cached hash.
class VELTRIX_CORE_API DeclarationBlock {
 public:
  // The fields compared, hashed and digested, in that order; the location
  // lies beside them.
  using SharedFields = std::tuple<MemberType::Value, kerv::core::tmpl::Expressions<IdentValuePair>,
                                  kerv::core::tmpl::Expressions<DeclarationItem>>;

  // Any type is kept, also one outside the member types: such a block is
  // compared, hashed and digested like any other, but printing it raises.
  DeclarationBlock(MemberType::Value type, kerv::core::tmpl::Expressions<IdentValuePair> const& attributes,
                   kerv::core::tmpl::Expressions<DeclarationItem> const& declarations, qdf::Location location);

  MemberType::Value type() const;
  unsigned long numOfAttributes() const;
  // `i` below numOfAttributes().
  IdentValuePair const& attribute(unsigned long i) const;
  kerv::core::tmpl::Expressions<IdentValuePair> const& attributes() const;
  unsigned long numOfDeclarations() const;
  // `i` below numOfDeclarations().
  DeclarationItem const& declaration(unsigned long i) const;
  kerv::core::tmpl::Expressions<DeclarationItem> const& declarations() const;
  qdf::Location location() const;

  // The section keyword and the attributes (none: no parentheses) on the
  // keyword line, each item one step deeper under a default context and
  // followed by ";", and "end", with no line end after it. A type outside
  // the member types raises std::logic_error "invalid member type".
  std::u16string string(unsigned long indent, unsigned long step) const;

  // Types, then attributes, then items; the location takes no part.
  bool operator==(DeclarationBlock const& other) const;
  // True only when this block's type, its attribute list and its item list
  // each order strictly before the other's (lists element by element, the
  // shorter first). Blocks of one type are never ordered, and being
  // unordered is not transitive: this is no strict weak order, so never use
  // it to sort or as the order of an ordered container.
  bool operator<(DeclarationBlock const& other) const;

  // The section keyword of a member type ("throughs"); a value outside the
  // member types, none included, raises std::logic_error "invalid member
  // type".
  static std::u16string typeString(MemberType::Value type);
  // The member type a section keyword's token declares; none for any other
  // code.
  static MemberType::Value declarationType(TokenId::Value token);

  // Exchanges the data, copying nothing.
  friend void swap(DeclarationBlock& a, DeclarationBlock& b) noexcept { a.data_.swap(b.data_); }

 private:
  friend struct detail::NodeAccess;
  struct Data;

  SharedFields const& fields() const noexcept;

  boost::shared_ptr<Data const> data_;
};

// From 0: the type widened with its sign, the attributes' fold, the items'
// fold; nothing is cached.
VELTRIX_AST_RELATIONS(DeclarationBlock, hash, digest);

}  // namespace veltrix::compiler::core
