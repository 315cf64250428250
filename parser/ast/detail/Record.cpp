#include <boost/container/small_vector.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Record.hpp>

namespace veltrix::compiler::core::detail {
namespace {

struct PendingRecord {
  void* record;
  void (*destroy)(void*) noexcept;
};

using PendingRecords = boost::container::small_vector<PendingRecord, 16>;

// The list of the release under way on this thread, which lives in that
// release's frame. A pointer, never a list of thread storage: that would be
// destroyed before the objects of static storage duration whose trees are
// released at exit.
constinit thread_local PendingRecords* pending = nullptr;

}  // namespace

void destroy_record(void* record, void (*destroy)(void*) noexcept) noexcept {
  if (pending) {
    try {
      pending->push_back({record, destroy});
      return;
    } catch (...) {
      // Out of memory for the list: free it here, one level deeper.
      destroy(record);
      return;
    }
  }
  PendingRecords list;
  pending = &list;
  destroy(record);
  while (!list.empty()) {
    PendingRecord const next = list.back();
    list.pop_back();
    next.destroy(next.record);
  }
  pending = nullptr;
}

}  // namespace veltrix::compiler::core::detail
