/*
 * Tests FileStorage against real files in scratch folders: how names become files, how a write
 * replaces a file, and what happens to drafts, damaged files and things that are not files. Most
 * tests prepare the folder by hand, call read, write or setAside, and then look at the folder
 * itself. Counting its entries shows that nothing was left behind or put elsewhere.
 */
#include "host/native/FileStorage.h"

#include <sys/stat.h>

#include <gmock/gmock.h>

#include "support/Shell.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

// Counts direct entries, drafts included. The default iterator marks the end.
std::ptrdiff_t entriesIn(const fs::path& folder) {
    return std::distance(fs::directory_iterator(folder), {});
}

TEST(FileStorage, EveryNameHasAFileOfItsOwnInsideTheFolder) {
    const ScratchFolder scratch;
    // Neither level exists yet: reading must find nothing, and the first write must create both.
    const fs::path folder = scratch.path / "not" / "yet";
    // Some of these would leave the folder if used as paths. "/game" and "%2Fgame" would share a
    // file if slashes were encoded and percent signs left alone.
    const std::vector<std::string> names = {"game", "../game", "/game", "%2Fgame", "..", ""};
    for (const std::string& name : names) {
        EXPECT_FALSE(FileStorage(folder).read(name));
        EXPECT_TRUE(FileStorage(folder).write(name, "text of " + name));
    }
    // Reads after all the writes, so two names sharing a file would show the later text under the
    // earlier name.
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
    // Both names now lead to the same file. Writing into it would change the old text as well,
    // whereas a new file put in its place leaves that text under the second name.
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
    // What remains is the new game.json and the other name's draft, which may belong to a write of
    // that name.
    EXPECT_EQ(entriesIn(folder.path), 2);
}

TEST(FileStorage, AFailedWriteSaysSoAndLeavesNothingBehind) {
    const ScratchFolder folder;
    // A folder cannot be replaced by a file, so the final step of the write fails and its draft
    // must be removed again.
    fs::create_directory(folder.path / "game.json");
    FileStorage storage(folder.path);
    EXPECT_FALSE(storage.write("game", "text"));
    EXPECT_THROW((void)storage.read("game"), StorageError) << "the folder stays";
    EXPECT_EQ(entriesIn(folder.path), 1);
    // A device is no folder, so nothing can be created below it.
    EXPECT_FALSE(FileStorage("/dev/null/folder").write("game", "text"));
}

TEST(FileStorage, ReadsOnlyARegularFileOfSaneSizeAndNeverWaitsForOne) {
    const ScratchFolder folder;
    const fs::path store = folder.path / "game.json";
    // Turns the three outcomes into one text: the contents, "(none)" for no file, or the reason
    // for a refusal.
    const auto reads = [&] {
        try {
            return FileStorage(folder.path).read("game").value_or("(none)");
        } catch (const StorageError& error) {
            return "refused: " + std::string(error.what());
        }
    };
    // Resizing fills the file with zero bytes without writing them out.
    const auto fileOfSize = [&](std::uintmax_t size) {
        std::ofstream(store) << "";
        fs::resize_file(store, size);
    };
    // Links are followed and judged by their target, and one that leads nowhere counts as no file.
    // Opening a pipe that has no writer would normally block, so the refusal must come without
    // waiting. A null text stands for the file of exactly 1048576 bytes, which is still allowed.
    const struct {
        std::function<void()> make;
        const char* read;
    } cases[] = {
        {[&] { ::mkfifo(store.c_str(), 0600); }, "refused: not a regular file"},
        {[&] { fs::create_symlink("/dev/zero", store); }, "refused: not a regular file"},
        {[&] { fs::create_directory(store); }, "refused: not a regular file"},
        {[&] { fileOfSize((1 << 20) + 1); }, "refused: larger than 1048576 bytes"},
        {[&] { fileOfSize(1 << 20); }, nullptr},
        {[&] { fs::create_symlink(folder.path / "nowhere", store); }, "(none)"},
        {[&] { fs::create_symlink(folder.path / "text", store); }, "linked"},
    };
    std::ofstream(folder.path / "text") << "linked";
    for (const auto& example : cases) {
        // Removes a link itself and not its target, so the linked text survives for the last case.
        fs::remove_all(store);
        example.make();
        if (example.read) {
            EXPECT_EQ(reads(), example.read);
        } else {
            EXPECT_EQ(reads(), std::string(1 << 20, '\0'));
        }
    }
}

TEST(FileStorage, SetsADamagedFileAsideInItsFolderAndKeepsTheLatestOnly) {
    const ScratchFolder folder;
    FileStorage storage(folder.path);
    EXPECT_TRUE(storage.setAside("game")) << "there is nothing to set aside";
    EXPECT_THAT(storage.placeOf("game"), testing::EndsWith("/game.json"));

    for (const std::string damage : {R"({"level":12)", "[3]"}) {
        std::ofstream(folder.path / "game.json") << damage;
        EXPECT_TRUE(storage.setAside("game"));
        EXPECT_FALSE(storage.read("game"));
        EXPECT_EQ(contentsOf(folder.path / "game.damaged.json"), damage);
    }
    // The system does not rename a folder over a file, nor a file over a folder. The item set
    // aside earlier must therefore be removed first, and the two calls here try both directions.
    fs::create_directory(folder.path / "game.json");
    EXPECT_TRUE(storage.setAside("game"));
    EXPECT_TRUE(fs::is_directory(folder.path / "game.damaged.json"));
    std::ofstream(folder.path / "game.json") << "[4]";
    EXPECT_TRUE(storage.setAside("game"));
    EXPECT_TRUE(storage.write("game", "text"));
    EXPECT_EQ(contentsOf(folder.path / "game.damaged.json"), "[4]");
    // Just game.json and game.damaged.json are left after four rounds of damage.
    EXPECT_EQ(entriesIn(folder.path), 2);
}

}  // namespace
}  // namespace orvanta
