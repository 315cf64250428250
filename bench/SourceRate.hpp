#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

namespace veltrix::compiler::core::bench {

// Reports `bytes` source bytes per iteration as the counter "source_bytes",
// which Google Benchmark shows per second with decimal prefixes: "45.3M/s"
// reads 45.3 MB/s of source.
inline void report_source_rate(benchmark::State& state, std::size_t bytes) {
  state.counters["source_bytes"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace veltrix::compiler::core::bench
