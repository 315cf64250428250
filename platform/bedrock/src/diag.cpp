/*
 * Writes one fatal report to standard error, replacing null strings, and flushes it because abort
 * need not flush streams.
 */
#include <bedrock/core/diag.hpp>
#include <cstdio>
#include <cstdlib>

namespace bedrock::core::diag {

void terminate(char const* text, char const* sourceFile, int line, char const* function) {
  std::fprintf(stderr, "fatal: %s\n  at %s:%d\n  in %s\n", text ? text : "", sourceFile ? sourceFile : "?", line,
               function ? function : "?");
  std::fflush(stderr);
  std::abort();
}

}  // namespace bedrock::core::diag
