// Drives every reader of the session record with bytes taken as a session file.
#pragma once

#include <cstddef>
#include <cstdint>

// One input: builds a record from the bytes (see the .cpp), loads it as a session file and runs the
// session control screen's step rules, a stored measurement opened and painted, the bench's view modes
// and their drawing, the report writer and the admin tool's status line.
void FuzzSessionBytes(const std::uint8_t* data, std::size_t size);
