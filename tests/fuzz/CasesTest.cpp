#include <gtest/gtest.h>

#include "fuzz/readers/Readers.h"
#include "support/Shell.h"

namespace orvanta {
namespace {

// Each folder is named after a reader. It holds the fuzzer's first inputs, and those that once
// broke that reader.
TEST(Fuzz, NoKeptCaseBreaksItsReader) {
    for (const auto& folder : std::filesystem::directory_iterator(CASES_FOLDER)) {
        const fuzz::Reader read = fuzz::readerCalled(folder.path().filename().string());
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            EXPECT_NO_THROW(read(contentsOf(file))) << file;
        }
    }
}

}  // namespace
}  // namespace orvanta
