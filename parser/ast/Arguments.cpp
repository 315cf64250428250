#include <veltrix/compiler/core/parser/ast/Arguments.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>

namespace veltrix::compiler::core {

Arguments::Arguments(std::vector<Subscript> const& posArgs, std::vector<NamedArgument> const& namedArgs,
                     qdf::Range const& range)
    : RecordNode(std::in_place, posArgs, namedArgs, range) {}
VELTRIX_AST_DEFINE_RECORD_NODE(Arguments);

std::vector<Subscript> const& Arguments::posArgs() const { return std::get<0>(fields()); }
std::vector<NamedArgument> const& Arguments::namedArgs() const { return std::get<1>(fields()); }
qdf::Range Arguments::range() const { return std::get<2>(fields()).value(); }

qdf::Range range(Arguments const& arguments) { return arguments.range(); }

}  // namespace veltrix::compiler::core
