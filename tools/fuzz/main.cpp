// The entry point that libFuzzer calls. scripts/fuzz.sh builds and runs it.

#include <cstdint>
#include <cstdlib>

#include "fuzz/readers.h"

// NOLINTNEXTLINE(readability-identifier-naming)
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* name = std::getenv("VORL_READER");
    vorl::FindReader(name ? name : "")({reinterpret_cast<const char*>(data), size});
    return 0;
}
