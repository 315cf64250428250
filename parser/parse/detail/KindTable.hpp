#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <veltrix/compiler/core/parser/parse/Kind.hpp>

// The kind rows as constant data, so that other tables (the token
// conversion among them) can be derived from them at compile time.
namespace veltrix::compiler::core::detail {

// The bits of a kind's flag word.
enum KindFlag : std::uint32_t {
  NO_FLAGS = 0,
  IMPLICIT_EOL = 1u << 0,
  MODIFIES_WS = 1u << 1,
  STMT_START = 1u << 2,
  STMT_END = 1u << 3,
  BRACKET_SKIP = 1u << 4,
};

struct KindRow {
  char16_t const* name;
  char16_t const* image;  // never null
  KindCategory::Value category;
  std::uint32_t flags;
};

#define VELTRIX_CORE_KIND_ROW(name, image, category, flags) KindRow{u"" #name, image, KindCategory::category, flags},
inline constexpr std::array<KindRow, kind_count> kind_rows{{VELTRIX_CORE_KINDS(VELTRIX_CORE_KIND_ROW)}};
#undef VELTRIX_CORE_KIND_ROW

// The reserved words are the images of the kinds FUNCTION to IMPORT_; every
// other kind has an empty entry.
constexpr std::u16string_view reserved_word_entry(Kind kind) {
  return kind >= FUNCTION && kind <= IMPORT_ ? kind_rows[kind].image : std::u16string_view{};
}

}  // namespace veltrix::compiler::core::detail
