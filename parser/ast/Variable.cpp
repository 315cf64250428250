/*
 * Builds variables from ready parts, from one identifier or from a dotted path, and reads the
 * parts back. Both make_variable overloads end in the full constructor; the one taking expressions
 * first wraps them in Arguments and calls the other.
 */
#include <veltrix/compiler/core/parser/ast/Expr.hpp>
#include <veltrix/compiler/core/parser/ast/Variable.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>

namespace veltrix::compiler::core {

Variable::Variable(Ident const& id, IdSubsPath const& leadingPath, boost::optional<Arguments> tail,
                   qdf::Range const& range)
    : RecordNode(std::in_place, id, leadingPath, std::move(tail), range) {}
Variable::Variable(qdf::NbId const& id, qdf::Range const& range)
    : RecordNode(std::in_place, Ident(id, range), IdSubsPath(), boost::none, range) {}
VELTRIX_AST_DEFINE_RECORD_NODE(Variable);
VELTRIX_AST_DEFINE_LOCATED(Variable);
VELTRIX_AST_DEFINE_FAMILY(Variable);

Ident const& Variable::id() const { return field<"id">(); }
IdSubsPath const& Variable::leadingPath() const { return field<"leadingPath">(); }
boost::optional<Arguments> Variable::tail() const { return field<"tail">(); }
// Reads the field directly, since tail() would return a copy of the arguments. f() has a tail,
// though an empty one, and so is not a plain name.
bool Variable::isID() const { return leadingPath().empty() && !field<"tail">(); }

Variable make_variable(qdf::NbIdPath const& path, boost::optional<Arguments> tail, qdf::Range const& range) {
  // The path must hold at least one identifier, or this points before its start. For a.b.f, last
  // points to f and the loop makes a and b leading components.
  qdf::NbId const* const last = path.end() - 1;
  IdSubsPath leadingPath;
  for (qdf::NbId const* id = path.begin(); id != last; ++id)
    leadingPath.push_back(IdParenSubs(Ident(*id, qdf::Range()), boost::none));
  return Variable(Ident(*last, qdf::Range()), leadingPath, std::move(tail), range);
}

Variable make_variable(qdf::NbIdPath const& path, std::vector<Expr> const& args, qdf::Range const& range) {
  std::vector<Subscript> const subscripts(args.begin(), args.end());
  return make_variable(path, Arguments(subscripts, {}, qdf::Range()), range);
}

}  // namespace veltrix::compiler::core
