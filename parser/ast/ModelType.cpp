#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <veltrix/compiler/core/parser/ast/ModelType.hpp>

namespace veltrix::compiler::core {

namespace {

// The keywords, in value order.
constexpr std::array<char const*, 2> names{"component", "domain"};
static_assert(ModelType::component == 0 && ModelType::domain == 1);

}  // namespace

char const* ModelType::name(Value type) {
  if (static_cast<std::uint32_t>(type) >= names.size()) throw std::logic_error("invalid model type");
  return names[static_cast<std::size_t>(type)];
}

}  // namespace veltrix::compiler::core
