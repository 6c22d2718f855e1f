// Atomic file writing shared by the session file, the text record and the report.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Test seam: when set, a write fails once this many bytes have gone out, as a full disc would.
// Left at its default in the program.
extern std::size_t WriteFaultAfterBytes;
inline constexpr std::size_t NoWriteFault = static_cast<std::size_t>(-1);
