#include <iterator>
#include <ostream>
#include <veltrix/compiler/core/parser/parse/NonTerminal.hpp>

namespace veltrix::compiler::core {

namespace {

#define VELTRIX_CORE_NAME(name) #name,
constexpr char const* names[] = {VELTRIX_CORE_NON_TERMINALS(VELTRIX_CORE_NAME)};
#undef VELTRIX_CORE_NAME

static_assert(std::size(names) == 156 && NonTerminal::VLXFunctionEqnExpr == 155);
// isRelational is a range test, so the six comparisons must stay contiguous.
static_assert(NonTerminal::Lt == 61 && NonTerminal::Le == 62 && NonTerminal::Gt == 63 && NonTerminal::Ge == 64 &&
              NonTerminal::Eq == 65 && NonTerminal::Ne == 66);

}  // namespace

char const* NonTerminal::name(Value code) {
  return code >= 0 && static_cast<std::size_t>(code) < std::size(names) ? names[code] : nullptr;
}

bool NonTerminal::isRelational(Value code) { return code >= Lt && code <= Ne; }

std::ostream& operator<<(std::ostream& out, NonTerminal::Value code) {
  if (char const* const text = NonTerminal::name(code)) {
    return out << text;
  }
  out.setstate(std::ios_base::badbit);
  return out;
}

}  // namespace veltrix::compiler::core
