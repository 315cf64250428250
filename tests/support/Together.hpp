#pragma once

#include <latch>
#include <thread>
#include <vector>

namespace test_support {

// Calls `gather(t)` on `count` threads, t = 0 .. count - 1, that all start at
// once, so that first uses of one-time tables overlap; the answers in
// thread order.
template <class Gather>
auto gathered_together(unsigned count, Gather gather) {
  std::latch start(count);
  std::vector<decltype(gather(0u))> answers(count);
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < count; ++t)
    threads.emplace_back([&, t] {
      start.arrive_and_wait();
      answers[t] = gather(t);
    });
  for (auto& thread : threads) thread.join();
  return answers;
}

}  // namespace test_support
