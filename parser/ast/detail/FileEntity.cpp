#include <algorithm>
#include <veltrix/compiler/core/parser/ast/ToStringContext.hpp>
#include <veltrix/compiler/core/parser/ast/detail/FileEntity.hpp>
#include <veltrix/compiler/core/parser/ast/detail/ImportStmtRelations.hpp>
#include <veltrix/compiler/core/parser/ast/detail/VLXFunctionRelations.hpp>

namespace veltrix::compiler::core::detail {

std::u16string file_name(Ident const& mainName) { return mainName.string(ToStringContext()) + u".vlx"; }

std::u16string file_text(std::u16string const& fileName, std::vector<ImportStmt> const& imports,
                         std::u16string const& mainText, LocalVLXFunctions const& locals, unsigned long indent,
                         unsigned long step) {
  std::u16string text(indent, u' ');
  text += u"% ";
  text += fileName;
  text += u'\n';
  for (ImportStmt const& import : imports) {
    text += import.string(indent);
    text += u";\n";
  }
  text += mainText;
  text += u'\n';
  // By name, so the text does not depend on the map's history.
  std::vector<LocalVLXFunctions::value_type const*> sorted;
  sorted.reserve(locals.size());
  for (auto const& entry : locals) sorted.push_back(&entry);
  std::sort(sorted.begin(), sorted.end(),
            [](auto const* a, auto const* b) { return qdf::compare(a->first, b->first) == 1; });
  for (auto const* entry : sorted) {
    text += entry->second.string(indent, step);
    text += u'\n';
  }
  return text;
}

bool equal_file_parts(std::vector<ImportStmt> const& importsA, LocalVLXFunctions const& localsA,
                      std::vector<ImportStmt> const& importsB, LocalVLXFunctions const& localsB) {
  if (!std::equal(importsA.begin(), importsA.end(), importsB.begin(), importsB.end(),
                  InternalRelations<ImportStmt>::equal))
    return false;
  if (localsA.size() != localsB.size()) return false;
  return std::all_of(localsA.begin(), localsA.end(), [&](auto const& entry) {
    auto const match = localsB.find(entry.first);
    return match != localsB.end() && InternalRelations<VLXFunction>::equal(entry.second, match->second);
  });
}

}  // namespace veltrix::compiler::core::detail
