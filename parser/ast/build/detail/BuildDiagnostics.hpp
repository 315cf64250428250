#pragma once

#include <qdf/LocationException.hpp>
#include <qdf/Message.hpp>
#include <veltrix/compiler/core/parser/ast/AstDiagnostics.hpp>
#include <veltrix/compiler/core/parser/ast/build/detail/TreeAccess.hpp>
#include <veltrix/compiler/core/parser/parse/ParseTree.hpp>
#include <veltrix/compiler/core/parser/parse/detail/ChildPositions.hpp>

// Where the builder's diagnostics are made. Every located diagnostic comes
// from make_ast_exception<Diag>(location, text...), whose message-ID type
// fixes the number of arguments; the forms below only choose the location.
// A diagnostic about the shape of a whole file has neither location nor
// argument: make_unlocated_ast_exception<Diag>().
namespace veltrix::compiler::core {

// Diag at the reserved identifier that begins the name `call`.
template <class Diag>
qdf::LocationException make_at_reserved_identifier(ParseTree const& call) {
  return make_ast_exception<Diag>(ptree::token_child(call, children::EqnName::first).location());
}

qdf::LocationException make_invalid_object_ref_syntax(ParseTree const& call);
qdf::LocationException make_invalid_value_ref_syntax(ParseTree const& call);
qdf::LocationException make_invalid_function_call_syntax(ParseTree const& call);

// The texts of the internal assertions that stop the process (through
// bedrock::core::diag::terminate) on a node of a kind the grammar never puts
// where it is met. A tree of a wrong shape in other respects is the checked
// reading's "Unexpected parse tree.".
namespace assertion_text {
inline constexpr char const node_not_recognized[] = "Parse tree node not recognized.";
inline constexpr char const invalid_non_terminal_item[] = "invalid non terminal item";
}  // namespace assertion_text

}  // namespace veltrix::compiler::core
