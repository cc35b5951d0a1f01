/*
 * Checks where AssetFolder looks for files, given the folder of the program. Scratch folders
 * imitate an installation and a build tree, and a file that holds the name of its own folder
 * reveals which of them was read. The bin folder itself is not created, so its path alone must be
 * enough.
 */
#include "host/native/AssetFolder.h"

#include <gmock/gmock.h>

#include "runtime/assets/AssetError.h"
#include "support/Shell.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

using testing::HasSubstr;
using testing::ThrowsMessage;

// A program in P/bin takes its assets from an installation's P/share/orvanta/assets, or else from
// a build tree's P/assets.
TEST(AssetFolder, ReadsAnInstallationsAssetsOrABuildTreesAndNamesBothWhenNeitherIsThere) {
    const ScratchFolder prefix;
    const fs::path program = prefix.path / "bin";
    const fs::path installed = prefix.path / "share/orvanta/assets";
    const fs::path built = prefix.path / "assets";
    // In the first layout both folders exist and the installed one must win. In the second the
    // build tree's is the one left.
    const struct {
        std::vector<fs::path> folders;
        const char* read;
    } layouts[] = {
        {{installed, built}, "share/orvanta/assets"},
        {{built}, "assets"},
    };
    for (const auto& layout : layouts) {
        for (const fs::path& folder : layout.folders) {
            fs::create_directories(folder);
            std::ofstream(folder / "a.json") << fs::relative(folder, prefix.path).string();
        }
        EXPECT_EQ(AssetFolder(program).read("a.json"), layout.read);
        // The message must name the path inside the folder that was chosen.
        EXPECT_THAT([&] { AssetFolder(program).read("b.json"); },
                    ThrowsMessage<AssetError>(HasSubstr(layout.read + std::string("/b.json"))));
        // Clears both folders, so that the next layout starts afresh and the last check finds
        // neither. Removing a folder that is not there is no error.
        fs::remove_all(installed);
        fs::remove_all(built);
    }
    EXPECT_THAT(
        [&] { AssetFolder(program).read("a.json"); },
        ThrowsMessage<AssetError>("the asset a.json is missing: neither " + installed.string() +
                                  " nor " + built.string() + " is a folder"));
}

}  // namespace
}  // namespace orvanta
