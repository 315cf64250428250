#pragma once

#pragma GCC visibility push(default)

namespace bedrock::core::diag {

// Stops the process on a state that correct code cannot reach: writes the
// text and where it was raised to standard error, then aborts.
[[noreturn]] void terminate(char const* text, char const* sourceFile, int line, char const* function);

}  // namespace bedrock::core::diag

// Records the caller's own position and signature.
#define BEDROCK_TERMINATE(text) ::bedrock::core::diag::terminate((text), __FILE__, __LINE__, __PRETTY_FUNCTION__)

#pragma GCC visibility pop
