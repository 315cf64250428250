#include <veltrix/compiler/core/parser/ast/Tilde.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>

namespace veltrix::compiler::core {

Tilde::Tilde(qdf::Range const& range) : RecordNode(std::in_place, range) {}
VELTRIX_AST_DEFINE_RECORD_NODE(Tilde);

qdf::Range Tilde::range() const { return std::get<0>(fields()).value(); }
qdf::Location Tilde::location() const { return std::get<0>(fields()).value().begin(); }
unsigned long Tilde::line() const { return location().lineColumn().line(); }

std::u16string Tilde::ctor() { return u"~"; }
std::u16string Tilde::string() const { return ctor(); }

}  // namespace veltrix::compiler::core
