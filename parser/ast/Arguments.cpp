/*
 * Stores an argument list and hands its parts back. The constructor passes the values to the
 * record node in the order in which the class declares its fields, while the accessors find them
 * by field name, so declaration and constructor must change together.
 */
#include <veltrix/compiler/core/parser/ast/Arguments.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>

namespace veltrix::compiler::core {

Arguments::Arguments(std::vector<Subscript> const& posArgs, std::vector<NamedArgument> const& namedArgs,
                     qdf::Range const& range)
    : RecordNode(std::in_place, posArgs, namedArgs, range) {}
VELTRIX_AST_DEFINE_RECORD_NODE(Arguments);
VELTRIX_AST_DEFINE_RANGED(Arguments);
VELTRIX_AST_DEFINE_FAMILY(Arguments);

std::vector<Subscript> const& Arguments::posArgs() const { return field<"posArgs">(); }
std::vector<NamedArgument> const& Arguments::namedArgs() const { return field<"namedArgs">(); }

qdf::Range range(Arguments const& arguments) { return arguments.range(); }

}  // namespace veltrix::compiler::core
