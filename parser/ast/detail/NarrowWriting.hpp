#pragma once

#include <ostream>
#include <tk/i18n.hpp>
#include <veltrix/compiler/core/parser/ast/ToStringContext.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>

namespace veltrix::compiler::core::detail {

// What the stream operators write: the text under a default context, in the
// local narrow encoding.
template <class Value>
std::ostream& write_narrow(std::ostream& out, Value const& value) {
  return out << tk::i18n::to_string(printed(value, ToStringContext()));
}

}  // namespace veltrix::compiler::core::detail
