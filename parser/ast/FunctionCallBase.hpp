#pragma once

#include <boost/optional.hpp>
#include <map>
#include <qdf/NbId.hpp>
#include <qdf/NbIdPath.hpp>
#include <qdf/Range.hpp>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

class Arguments;
class Expr;

// The record of the four call kinds, then the kind's own fields (`Extra`).
// Its constructors and accessors are defined once, in FunctionCallBase.cpp,
// for each kind.
template <class Call, class... Extra>
class VELTRIX_CORE_API FunctionCallBase
    : public detail::RecordNode<Call,
                                qdf::BasicNbIdPath<1>,            // path: the callee
                                std::vector<Expr>,                // posArgs
                                std::map<qdf::NbId, Expr>,        // namedArgs, in the order of the names
                                detail::IgnoreValue<qdf::Range>,  // range
                                bool,                             // noArgs: built without an argument list
                                Extra...> {
  using Base = detail::RecordNode<Call, qdf::BasicNbIdPath<1>, std::vector<Expr>, std::map<qdf::NbId, Expr>,
                                  detail::IgnoreValue<qdf::Range>, bool, Extra...>;

 public:
  qdf::BasicNbIdPath<1> const& path() const;
  std::vector<Expr> const& posArgs() const;
  std::map<qdf::NbId, Expr> const& namedArgs() const;
  qdf::Range const& range() const;
  bool noArgs() const;
  // The arguments as the tail of a variable, in new records: the positional
  // ones, then the named ones in the order of their names, written with "=";
  // none when the call was written without an argument list.
  boost::optional<Arguments> arguments() const;

 protected:
  // Written without an argument list: noArgs, no arguments.
  FunctionCallBase(qdf::BasicNbIdPath<1> const& path, qdf::Range const& range, Extra const&... extra);
  FunctionCallBase(qdf::BasicNbIdPath<1> const& path, std::vector<Expr> const& posArgs,
                   std::map<qdf::NbId, Expr> const& namedArgs, qdf::Range const& range, Extra const&... extra);
};

}  // namespace veltrix::compiler::core
