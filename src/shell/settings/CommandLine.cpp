/*
 * Turns the arguments of a desktop program into settings and runs it with them. First
 * runCommandLine parses the flags, then it either prints the help or finds and reads the settings
 * file and calls the program. Faults in the arguments or the file travel as SettingsError and
 * become a line of text and an exit code in a single place.
 */
#include "shell/settings/CommandLine.h"

#include <optional>
#include <ostream>

#include "runtime/files/SmallFile.h"
#include "runtime/text/Utf8.h"

namespace orvanta {

namespace {

constexpr int usageExitCode = 2;
/// Far more than any settings file needs.
constexpr std::size_t largestSettingsFile = 1 << 20;

struct Flags {
    bool help = false;
    std::optional<std::string> settingsFile;
};

Flags parseFlags(const std::vector<std::string>& arguments) {
    Flags flags;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (*argument == "--help") {
            // Parsing goes on, so an unknown argument after --help is still an error.
            flags.help = true;
        } else if (*argument == "--settings") {
            // Steps on to the value and tests for the end before looking at it. A closing
            // --settings and an empty name are both refused; if the flag is given twice, the last
            // file counts.
            if (++argument == arguments.end() || argument->empty()) {
                throw SettingsError("--settings needs a file");
            }
            flags.settingsFile = *argument;
        } else {
            throw SettingsError("unknown argument " + *argument + " (try --help)");
        }
    }
    return flags;
}

/// None when there is no such file.
std::optional<Settings> readSettingsIfThere(const std::string& path) {
    std::optional<std::string> text;
    try {
        text = readSmallFile(path, largestSettingsFile);
    } catch (const FileError& error) {
        // Turned into a SettingsError because runCommandLine catches no other kind.
        throw SettingsError(path + ": cannot be read (" + error.what() + ")");
    }
    if (!text) return std::nullopt;
    try {
        return parseSettings(*text);
    } catch (const SettingsError& error) {
        // Puts the path in front, since the parser is given only the text and cannot name the
        // file.
        throw SettingsError(path + ": " + error.what());
    }
}

/// A file that was asked for must exist; the default one need not.
Settings findSettings(const Flags& flags) {
    if (flags.settingsFile) return readSettingsFile(*flags.settingsFile);
    return readSettingsIfThere(std::string(defaultSettingsFile)).value_or(Settings{});
}

void printHelp(const Program& program, std::ostream& output) {
    output << "Usage: " << program.name << " [--settings FILE] [--help]\n"
           << program.summary << "\n\n"
           << "  --settings FILE  read the settings from FILE instead of ./" << defaultSettingsFile
           << "\n  --help           show this help\n";
}

}  // namespace

Settings readSettingsFile(const std::string& path) {
    std::optional<Settings> settings = readSettingsIfThere(path);
    if (!settings) throw SettingsError(path + ": cannot be read (there is no such file)");
    return *settings;
}

int runCommandLine(const Program& program, const std::vector<std::string>& arguments,
                   std::ostream& output, std::ostream& errors) {
    Settings settings;
    try {
        const Flags flags = parseFlags(arguments);
        // Comes before the file is read, so the help appears even when the settings file is
        // broken.
        if (flags.help) {
            printHelp(program, output);
            return 0;
        }
        settings = findSettings(flags);
    } catch (const SettingsError& error) {
        errors << program.name << ": " << oneLine(error.what()) << '\n';
        return usageExitCode;
    }
    // Stands outside the try block, so an exception from the program itself is not reported as a
    // fault in its settings.
    return program.run(settings);
}

}  // namespace orvanta
