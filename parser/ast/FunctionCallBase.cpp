#include <veltrix/compiler/core/parser/ast/Arguments.hpp>
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/FunctionCallBase.hpp>
#include <veltrix/compiler/core/parser/ast/NamedArgument.hpp>
#include <veltrix/compiler/core/parser/ast/NamedArgumentName.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>

namespace veltrix::compiler::core {

template <class Call, class... Extra>
FunctionCallBase<Call, Extra...>::FunctionCallBase(qdf::BasicNbIdPath<1> const& path, qdf::Range const& range,
                                                   Extra const&... extra)
    : Base(std::in_place, path, std::vector<Expr>(), std::map<qdf::NbId, Expr>(), range, true, extra...) {}
template <class Call, class... Extra>
FunctionCallBase<Call, Extra...>::FunctionCallBase(qdf::BasicNbIdPath<1> const& path, std::vector<Expr> const& posArgs,
                                                   std::map<qdf::NbId, Expr> const& namedArgs, qdf::Range const& range,
                                                   Extra const&... extra)
    : Base(std::in_place, path, posArgs, namedArgs, range, false, extra...) {}

template <class Call, class... Extra>
qdf::BasicNbIdPath<1> const& FunctionCallBase<Call, Extra...>::path() const {
  return std::get<0>(this->fields());
}
template <class Call, class... Extra>
std::vector<Expr> const& FunctionCallBase<Call, Extra...>::posArgs() const {
  return std::get<1>(this->fields());
}
template <class Call, class... Extra>
std::map<qdf::NbId, Expr> const& FunctionCallBase<Call, Extra...>::namedArgs() const {
  return std::get<2>(this->fields());
}
template <class Call, class... Extra>
qdf::Range const& FunctionCallBase<Call, Extra...>::range() const {
  return std::get<3>(this->fields()).value();
}
template <class Call, class... Extra>
bool FunctionCallBase<Call, Extra...>::noArgs() const {
  return std::get<4>(this->fields());
}
template <class Call, class... Extra>
boost::optional<Arguments> FunctionCallBase<Call, Extra...>::arguments() const {
  if (noArgs()) return boost::none;
  std::vector<Subscript> const positional(posArgs().begin(), posArgs().end());
  std::vector<NamedArgument> named;
  for (auto const& [name, value] : namedArgs()) named.emplace_back(Variable(name, qdf::Range()), value, false);
  return Arguments(positional, named, qdf::Range());
}

template class FunctionCallBase<NativeFunctionCall>;
template class FunctionCallBase<NumbraFunctionCall, bool, bool, bool>;
template class FunctionCallBase<VeltrixFunctionCall>;
template class FunctionCallBase<VeltrixLocalFunctionCall, qdf::NbId>;

}  // namespace veltrix::compiler::core
