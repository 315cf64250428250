#pragma once

#include <cstddef>
#include <cstdint>
#include <qdf/TableString.hpp>
#include <vector>

namespace veltrix::compiler::core::detail {

// The interned texts of the tokens of one text. Most words recur many times
// in a file; a lookup here costs a hash over the units and a comparison, and
// no lock, so the process-wide table is asked once per distinct text.
class TextCache {
 public:
  // Room to start with for the words of a text of `length` units.
  explicit TextCache(std::size_t length);

  // The interned text of the `length` units at `text`.
  qdf::UTableString intern(char16_t const* text, std::size_t length);

 private:
  struct Slot {
    std::uint64_t hash;
    qdf::UTableString text;  // empty: a free slot
  };

  void grow();

  std::vector<Slot> slots_;
  std::size_t used_ = 0;
};

}  // namespace veltrix::compiler::core::detail
