#pragma once

#pragma GCC visibility push(default)

#include <filesystem>
#include <string>
#include <string_view>

namespace tk::filesystem {

using std::filesystem::path;

namespace detail {

// The file name without its directory and its last extension ("a/b.vlx"
// gives "b"; a name that starts with its only dot keeps it).
std::u16string extract_stem(std::u16string_view filePath);

}  // namespace detail
}  // namespace tk::filesystem

#pragma GCC visibility pop
