#pragma once

#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/FunctionCallBase.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>

namespace veltrix::compiler::core {

template <class Call>
template <class... Extra>
FunctionCallBase<Call>::FunctionCallBase(qdf::BasicNbIdPath<1> const& path, qdf::Range const& range,
                                         Extra const&... extra)
    : Base(std::in_place, path, std::vector<Expr>(), std::map<qdf::NbId, Expr>(), range, true, extra...) {}

template <class Call>
template <class... Extra>
FunctionCallBase<Call>::FunctionCallBase(qdf::BasicNbIdPath<1> const& path, std::vector<Expr> const& posArgs,
                                         std::map<qdf::NbId, Expr> const& namedArgs, qdf::Range const& range,
                                         Extra const&... extra)
    : Base(std::in_place, path, posArgs, namedArgs, range, false, extra...) {}

}  // namespace veltrix::compiler::core
