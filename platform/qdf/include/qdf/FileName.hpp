#pragma once

#pragma GCC visibility push(default)

#include <cstdint>
#include <iosfwd>
#include <qdf/TableString.hpp>
#include <string>
#include <string_view>

namespace qdf {

// The name of a source file as positions carry it: interned, so copying a
// position costs nothing. The empty name stands for "no file".
class FileName {
 public:
  FileName() = default;
  explicit FileName(std::u16string_view name) : name_(name) {}

  UTableString const& text() const { return name_; }
  std::u16string str() const { return name_.str(); }
  bool empty() const { return name_.empty(); }

  friend bool operator==(FileName const&, FileName const&) = default;

 private:
  UTableString name_;
};

// 0 equal, 1 less, 2 greater: by UTF-16 units.
int compare(FileName const& a, FileName const& b);
std::uint64_t hash_value(FileName const& name);
std::ostream& operator<<(std::ostream& out, FileName const& name);

}  // namespace qdf

#pragma GCC visibility pop
