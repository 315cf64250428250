#include <veltrix/compiler/core/parser/ast/Arguments.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/FunctionCallBase.hpp>
#include <veltrix/compiler/core/parser/ast/NamedArgument.hpp>
#include <veltrix/compiler/core/parser/ast/NamedArgumentName.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>

namespace veltrix::compiler::core {

template <class Call>
qdf::BasicNbIdPath<1> const& FunctionCallBase<Call>::path() const {
  return this->template field<"path">();
}
template <class Call>
std::vector<Expr> const& FunctionCallBase<Call>::posArgs() const {
  return this->template field<"posArgs">();
}
template <class Call>
std::map<qdf::NbId, Expr> const& FunctionCallBase<Call>::namedArgs() const {
  return this->template field<"namedArgs">();
}
template <class Call>
bool FunctionCallBase<Call>::noArgs() const {
  return this->template field<"noArgs">();
}
template <class Call>
boost::optional<Arguments> FunctionCallBase<Call>::arguments() const {
  if (noArgs()) return boost::none;
  std::vector<Subscript> const positional(posArgs().begin(), posArgs().end());
  std::vector<NamedArgument> named;
  for (auto const& [name, value] : namedArgs()) named.emplace_back(Variable(name, qdf::Range()), value, false);
  return Arguments(positional, named, qdf::Range());
}

template class FunctionCallBase<NativeFunctionCall>;
template class FunctionCallBase<NumbraFunctionCall>;
template class FunctionCallBase<VeltrixFunctionCall>;
template class FunctionCallBase<VeltrixLocalFunctionCall>;
VELTRIX_AST_DEFINE_RANGED(NativeFunctionCall);
VELTRIX_AST_DEFINE_RANGED(NumbraFunctionCall);
VELTRIX_AST_DEFINE_RANGED(VeltrixFunctionCall);
VELTRIX_AST_DEFINE_RANGED(VeltrixLocalFunctionCall);

}  // namespace veltrix::compiler::core
