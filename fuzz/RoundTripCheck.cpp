/*
 * Turns a round-trip difference into a process abort: the shared check returns the difference as
 * text, and an empty text means there is none.
 */
#include "RoundTripCheck.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/RoundTrip.hpp"

namespace veltrix::compiler::core::fuzz {

void checkRoundTrip(ParsedFile const& file, qdf::FileName const& name) {
  std::string const failure = test_support::round_trip_failure(file, name.str());
  if (failure.empty()) return;
  std::fprintf(stderr, "round trip: %s\n", failure.c_str());
  std::abort();
}

}  // namespace veltrix::compiler::core::fuzz
