#pragma once

#include <veltrix/compiler/core/parser/ast/MemberType.hpp>
#include <veltrix/compiler/core/parser/parse/TokenId.hpp>

namespace veltrix::compiler::core::detail {

// One member type with every name the system gives it.
struct MemberTypeRow {
  MemberType::Value type;
  // The token that opens its declaration section.
  TokenId::Value keyword;
  // That section's keyword as printed (DeclarationBlock::typeString).
  char16_t const* section;
  char const* name;
  char const* function;
};

// The row of `type`; a value outside the table raises std::logic_error
// "invalid member type".
MemberTypeRow const& member_type_row(MemberType::Value type);

}  // namespace veltrix::compiler::core::detail
