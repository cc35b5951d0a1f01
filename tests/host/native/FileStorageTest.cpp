#include "host/native/FileStorage.h"

#include <gtest/gtest.h>

#include "support/Shell.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

std::ptrdiff_t entriesIn(const fs::path& folder) {
    return std::distance(fs::directory_iterator(folder), {});
}

TEST(FileStorage, EveryNameHasAFileOfItsOwnInsideTheFolder) {
    const ScratchFolder scratch;
    const fs::path folder = scratch.path / "not" / "yet";
    const std::vector<std::string> names = {"game", "../game", "/game", "%2Fgame", "..", ""};
    for (const std::string& name : names) {
        EXPECT_FALSE(FileStorage(folder).read(name));
        EXPECT_TRUE(FileStorage(folder).write(name, "text of " + name));
    }
    for (const std::string& name : names) {
        EXPECT_EQ(FileStorage(folder).read(name), "text of " + name);
    }
    EXPECT_EQ(entriesIn(folder), std::ssize(names));
    EXPECT_EQ(entriesIn(folder.parent_path()), 1);
}

TEST(FileStorage, ReplacesAFileWithoutWritingIntoIt) {
    const ScratchFolder folder;
    FileStorage storage(folder.path);
    storage.write("game", "the old text");
    fs::create_hard_link(folder.path / "game.json", folder.path / "old");
    storage.write("game", "new");
    EXPECT_EQ(storage.read("game"), "new");
    EXPECT_EQ(contentsOf(folder.path / "old"), "the old text");
}

TEST(FileStorage, AWriteClearsAwayTheDraftsThatCrashesLeftOfItsOwnName) {
    const ScratchFolder folder;
    for (const char* draft : {"game.json-a1b2c3.draft", "other.json-a1b2c3.draft"}) {
        std::ofstream(folder.path / draft) << "half a te";
    }
    EXPECT_TRUE(FileStorage(folder.path).write("game", "text"));
    EXPECT_TRUE(fs::exists(folder.path / "other.json-a1b2c3.draft"));
    EXPECT_EQ(entriesIn(folder.path), 2);
}

TEST(FileStorage, AFailedWriteSaysSoAndLeavesNothingBehind) {
    const ScratchFolder folder;
    fs::create_directory(folder.path / "game.json");
    FileStorage storage(folder.path);
    EXPECT_FALSE(storage.write("game", "text"));
    EXPECT_EQ(storage.read("game").value_or(""), "");
    EXPECT_EQ(entriesIn(folder.path), 1);
    EXPECT_FALSE(FileStorage("/dev/null/folder").write("game", "text"));
}

}  // namespace
}  // namespace orvanta
