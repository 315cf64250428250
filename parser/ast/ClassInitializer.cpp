/*
 * Holds the base class of a model together with its arguments and turns both back into source
 * text. string() prints through the shared helper, while append is the form that adds to a text
 * already being built.
 */
#include <veltrix/compiler/core/parser/ast/ClassInitializer.hpp>
#include <veltrix/compiler/core/parser/ast/ToStringContext.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ClassInitializerRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>
#include <veltrix/compiler/core/parser/ast/detail/NameRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>
#include <veltrix/compiler/core/parser/ast/detail/TextAppend.hpp>

namespace veltrix::compiler::core {

ClassInitializer::ClassInitializer(Name const& name, std::vector<NamedArgument> const& args)
    : ValueNode(std::in_place, name, args) {}
VELTRIX_AST_DEFINE_INTERNAL_RELATIONS(ClassInitializer, equal, hash);

Name const& ClassInitializer::name() const { return field<"name">(); }
std::vector<NamedArgument> const& ClassInitializer::args() const { return field<"args">(); }

void detail::append(std::u16string& out, ClassInitializer const& initializer) {
  append(out, initializer.name());
  // An empty argument list prints no parentheses, so the result is Base and never Base().
  if (initializer.args().empty()) return;
  ToStringContext const context;
  out += u'(';
  // The separator stands only between arguments: two of them give (a = 1, b = 2), and a single one
  // gives (a = 1).
  append_joined(out, initializer.args(), u", ",
                [&context](std::u16string& text, NamedArgument const& argument) { append(text, argument, context); });
  out += u')';
}

std::u16string ClassInitializer::string() const { return detail::printed(*this); }

}  // namespace veltrix::compiler::core
