/*
 * Runs the command line in-process and checks its exit code, its output and whether the program
 * was reached. Launch does the whole run in its constructor, so a test only builds one and reads
 * its fields. The program it passes stores the settings and returns 7, which tells a real run from
 * help (0) and from a fault (2). Settings files are written into a ScratchFolder, which deletes
 * them afterwards.
 */
#include "shell/settings/CommandLine.h"

#include <sys/stat.h>

#include <gmock/gmock.h>
#include <algorithm>
#include <functional>
#include <optional>

#include "support/Shell.h"

namespace orvanta {

namespace {

using testing::HasSubstr;

struct Launch {
    explicit Launch(const std::vector<std::string>& arguments) {
        const Program program{"game", "A game.", [this](const Settings& given) {
                                  settings = given;
                                  return 7;
                              }};
        exitCode = runCommandLine(program, arguments, output, errors);
    }

    // Stays empty unless the program was called, so it also tells whether a fault stopped the
    // launch in time.
    std::optional<Settings> settings;
    std::ostringstream output;
    std::ostringstream errors;
    int exitCode = 0;
};

TEST(CommandLine, RunsTheProgramWithTheNamedSettingsOrPrintsTheHelp) {
    const ScratchFolder folder;
    const std::string file = folder.path / "mine.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // Launch reads it.
    std::ofstream(file) << R"({"storePage": "https://example.org"})";
    const Launch named({"--settings", file});
    EXPECT_EQ(named.exitCode, 7);
    EXPECT_EQ(named.settings.value_or(Settings{}).storePage, "https://example.org");
    EXPECT_EQ(Launch({"--settings", EXAMPLE_SETTINGS}).exitCode, 7);

    const Launch help({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.output.str(), HasSubstr("Usage: game [--settings FILE]"));
    EXPECT_FALSE(help.settings);
}

TEST(CommandLine, AFaultGivesOneLineThatNamesItAndExitCodeTwo) {
    const ScratchFolder folder;
    const std::string file = folder.path / "bad.json";
    // Each row gives the arguments, the content of bad.json and a part of the expected message.
    // Raw strings hold a literal backslash and n: line breaks and control bytes from the input
    // must come out escaped, or the message would spill over its one line.
    const struct {
        std::vector<std::string> arguments;
        const char* content;
        const char* named;
    } faults[] = {
        {{"--loud"}, "", "--loud"},
        {{"--settings"}, "", "--settings needs a file"},
        {{"--settings", ""}, "", "--settings needs a file"},
        {{"--settings", file + "x"}, "", "bad.jsonx: cannot be read"},
        {{"--settings", folder.path}, "", "cannot be read"},
        {{"--settings", file}, "", "bad.json: malformed JSON"},
        {{"--settings", file}, "{\n\"storePage\": \"a\n", "malformed JSON"},
        {{"--settings", file}, "[]", "one JSON object"},
        {{"--settings", file}, R"({"storePage": 5})", "\"storePage\" must be a string"},
        {{"--settings", file}, R"({"cheatKey": "F12"})", "one letter or digit"},
        {{"--settings", file}, R"({"store\nPage": ""})", R"(unknown key "store\nPage")"},
        {{"--x\ny"}, "", R"(unknown argument --x\ny )"},
        {{"--settings", "a\nb\x1B[2J"}, "", R"(a\nb\x1B[2J: cannot be read)"},
        {{"--settings", file},
         "{\"storePage\": \"\xFF\"}",
         R"(ill-formed UTF-8 byte; last read: '"\xFF')"},
    };
    for (const auto& fault : faults) {
        // Opening truncates the file, so nothing of the previous row is left in it. The name with
        // the added x is never created.
        std::ofstream(file) << fault.content;
        const Launch launch(fault.arguments);
        const std::string errors = launch.errors.str();
        EXPECT_EQ(launch.exitCode, 2);
        EXPECT_THAT(errors, HasSubstr(fault.named));
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        EXPECT_FALSE(launch.settings);
    }
}

// Opening a FIFO without a writer blocks and /dev/zero has no end, so a reader that skipped the
// file type check would hang here instead of failing.
TEST(CommandLine, ReadsOnlyARegularFileOfSaneSizeAndNeverWaitsForOne) {
    const ScratchFolder folder;
    const std::filesystem::path file = folder.path / "settings.json";
    const struct {
        std::function<void()> make;
        const char* named;
    } faults[] = {
        {[&] { ::mkfifo(file.c_str(), 0600); },
         "settings.json: cannot be read (not a regular file)"},
        {[&] { std::filesystem::create_symlink("/dev/zero", file); }, "(not a regular file)"},
        {[&] { std::ofstream(file) << "{}" << std::string(1 << 20, ' '); },
         "(larger than 1048576 bytes)"},
    };
    const std::filesystem::path start = std::filesystem::current_path();
    // Without arguments the settings.json of the working folder is read, so the test moves there
    // to send both launches to the same file.
    std::filesystem::current_path(folder.path);
    for (const auto& fault : faults) {
        // mkfifo and create_symlink need a free name, and a link left in place would lead the last
        // row's writing to /dev/zero.
        std::filesystem::remove(file);
        fault.make();
        for (const auto& arguments : {std::vector<std::string>{"--settings", file}, {}}) {
            const Launch launch(arguments);
            EXPECT_EQ(launch.exitCode, 2);
            EXPECT_THAT(launch.errors.str(), HasSubstr(fault.named));
            EXPECT_FALSE(launch.settings);
        }
    }
    // The working folder belongs to the whole process, and the scratch folder is about to be
    // deleted.
    std::filesystem::current_path(start);
}

}  // namespace

}  // namespace orvanta
