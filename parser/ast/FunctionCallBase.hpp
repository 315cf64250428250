#pragma once

#include <boost/optional.hpp>
#include <map>
#include <qdf/NbId.hpp>
#include <qdf/NbIdPath.hpp>
#include <qdf/Range.hpp>
#include <tuple>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Located.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>

namespace veltrix::compiler::core {

class Arguments;
class Expr;

// The fields a kind of call holds after those all calls hold, as a
// std::tuple of detail::Field; specialised before the kind's class.
template <class Call>
struct CallFields {
  using type = std::tuple<>;
};

namespace detail {

template <class Call, class Extra>
struct CallRecord;
template <class Call, class... Extra>
struct CallRecord<Call, std::tuple<Extra...>> {
  using type = RecordNode<Call, Field<"path", qdf::BasicNbIdPath<1>>, Field<"posArgs", std::vector<Expr>>,
                          Field<"namedArgs", std::map<qdf::NbId, Expr>>, Field<"range", IgnoreValue<qdf::Range>>,
                          Field<"noArgs", bool>, Extra...>;
};

}  // namespace detail

// The record of the four call kinds: the callee, the positional arguments,
// the named ones in the order of the names, the range and whether the call
// was built without an argument list; then the kind's own fields
// (CallFields<Call>). Its accessors are defined once, in
// FunctionCallBase.cpp, for each kind.
template <class Call>
class VELTRIX_CORE_API FunctionCallBase : public detail::CallRecord<Call, typename CallFields<Call>::type>::type,
                                          public detail::Ranged<Call> {
  using Base = typename detail::CallRecord<Call, typename CallFields<Call>::type>::type;

 public:
  qdf::BasicNbIdPath<1> const& path() const;
  std::vector<Expr> const& posArgs() const;
  std::map<qdf::NbId, Expr> const& namedArgs() const;
  bool noArgs() const;
  // The arguments as the tail of a variable, in new records: the positional
  // ones, then the named ones in the order of their names, written with "=";
  // none when the call was written without an argument list.
  boost::optional<Arguments> arguments() const;

 protected:
  // Written without an argument list: noArgs, no arguments. `extra` are
  // the kind's own fields. Defined in detail/FunctionCallInit.hpp, which
  // the kind's source includes: the argument lists need `Expr` complete.
  template <class... Extra>
  FunctionCallBase(qdf::BasicNbIdPath<1> const& path, qdf::Range const& range, Extra const&... extra);
  template <class... Extra>
  FunctionCallBase(qdf::BasicNbIdPath<1> const& path, std::vector<Expr> const& posArgs,
                   std::map<qdf::NbId, Expr> const& namedArgs, qdf::Range const& range, Extra const&... extra);
};

}  // namespace veltrix::compiler::core
