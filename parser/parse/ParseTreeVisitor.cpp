/*
 * Defines the visitor's virtual destructor out of line; the other members are pure.
 */
#include <veltrix/compiler/core/parser/parse/ParseTreeVisitor.hpp>

namespace veltrix::compiler::core {

ParseTreeVisitor::~ParseTreeVisitor() = default;

}  // namespace veltrix::compiler::core
