#pragma once

#include <boost/unordered_map.hpp>
#include <qdf/NbId.hpp>
#include <string>
#include <vector>
#include <veltrix/compiler/core/parser/ast/Ident.hpp>
#include <veltrix/compiler/core/parser/ast/ImportStmt.hpp>
#include <veltrix/compiler/core/parser/ast/VLXFunction.hpp>

namespace veltrix::compiler::core::detail {

// What the two kinds of file have besides their main model or function.
using LocalVLXFunctions = boost::unordered_map<qdf::NbId, VLXFunction>;

// The name's text and ".vlx".
std::u16string file_name(Ident const& mainName);

// The comment line naming the file, the imports, `mainText`, a blank line,
// then the local functions sorted by name text, each and its line end.
std::u16string file_text(std::u16string const& fileName, std::vector<ImportStmt> const& imports,
                         std::u16string const& mainText, LocalVLXFunctions const& locals, unsigned long indent,
                         unsigned long step);

// The imports pair by pair in order, then the local functions by lookup
// (their order plays no part).
bool equal_file_parts(std::vector<ImportStmt> const& importsA, LocalVLXFunctions const& localsA,
                      std::vector<ImportStmt> const& importsB, LocalVLXFunctions const& localsB);

}  // namespace veltrix::compiler::core::detail
