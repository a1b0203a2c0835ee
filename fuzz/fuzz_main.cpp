// One libFuzzer program per reader: TAVLO_FUZZ_ENTRY names its entry.

#include "fuzz_entries.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return tavlo::fuzz::TAVLO_FUZZ_ENTRY(data, size);
}
