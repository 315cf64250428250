#include <vector>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>

namespace veltrix::compiler::core::detail {
namespace {

struct PendingRecord {
  void* record;
  void (*destroy)(void*) noexcept;
};

thread_local bool destroying = false;
thread_local std::vector<PendingRecord> pending;

}  // namespace

void destroy_record(void* record, void (*destroy)(void*) noexcept) noexcept {
  if (destroying) {
    try {
      pending.push_back({record, destroy});
      return;
    } catch (...) {
      // Out of memory for the list: free it here, one level deeper.
      destroy(record);
      return;
    }
  }
  destroying = true;
  destroy(record);
  while (!pending.empty()) {
    PendingRecord const next = pending.back();
    pending.pop_back();
    next.destroy(next.record);
  }
  destroying = false;
}

}  // namespace veltrix::compiler::core::detail
