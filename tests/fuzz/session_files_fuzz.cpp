// libFuzzer entry of the window-free target: bytes taken as a session file.
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/session_files_harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SilenceStandardOutput();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSessionFileReaders(data, size);
    return 0;
}
