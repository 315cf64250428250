#pragma once

#include <string>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Name.hpp>
#include <veltrix/compiler/core/parser/ast/NamedArgument.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

// Base or Base(a = 1, b := 2): the base class of a model, written after
// " < ", with the named arguments in source order (none without
// parentheses). Held by value. Its equality and hash are internal
// (detail/ClassInitializerRelations.hpp): hashes first, then the name, then
// the arguments.
class VELTRIX_CORE_API ClassInitializer : public detail::ValueNode<ClassInitializer, detail::Field<"name", Name>,
                                                                   detail::Field<"args", std::vector<NamedArgument>>> {
 public:
  ClassInitializer(Name const& name, std::vector<NamedArgument> const& args);

  Name const& name() const;
  std::vector<NamedArgument> const& args() const;
  // The name, then the arguments in parentheses when there are any, under a
  // default context.
  std::u16string string() const;
};

}  // namespace veltrix::compiler::core
