#include <veltrix/compiler/core/parser/ast/Tilde.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Family.hpp>

namespace veltrix::compiler::core {

Tilde::Tilde(qdf::Range const& range) : RecordNode(std::in_place, range) {}
VELTRIX_AST_DEFINE_RECORD_NODE(Tilde);
VELTRIX_AST_DEFINE_LOCATED(Tilde);
VELTRIX_AST_DEFINE_FAMILY(Tilde);

unsigned long Tilde::line() const { return location().lineColumn().line(); }

std::u16string Tilde::ctor() { return u"~"; }
std::u16string Tilde::string() const { return ctor(); }

}  // namespace veltrix::compiler::core
