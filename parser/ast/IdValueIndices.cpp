#include <veltrix/compiler/core/parser/ast/IdValueIndices.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>

namespace veltrix::compiler::core {

IdValueIndices::IdValueIndices(Ident const& ident,
                               boost::optional<kerv::core::tmpl::Expressions<ConcreteValueExpr>> indices)
    : RecordNode(std::in_place, ident, std::move(indices)) {}
VELTRIX_AST_DEFINE_RECORD_NODE(IdValueIndices);

Ident const& IdValueIndices::ident() const { return std::get<0>(fields()); }
boost::optional<kerv::core::tmpl::Expressions<ConcreteValueExpr>> IdValueIndices::indices() const {
  return std::get<1>(fields());
}

}  // namespace veltrix::compiler::core
