// libFuzzer's entry point. The environment variable ORVANTA_READER names the reader to feed.
#include <cstdint>
#include <cstdlib>

#include "fuzz/readers/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char* const name = std::getenv("ORVANTA_READER");
    static const orvanta::fuzz::Reader reader = orvanta::fuzz::readerCalled(name ? name : "");
    reader({reinterpret_cast<const char*>(data), size});
    return 0;
}
