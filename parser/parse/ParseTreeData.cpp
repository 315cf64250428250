#include <veltrix/compiler/core/parser/parse/ParseTreeData.hpp>

namespace veltrix::compiler::core {

ParseTreeData::~ParseTreeData() = default;

}  // namespace veltrix::compiler::core
