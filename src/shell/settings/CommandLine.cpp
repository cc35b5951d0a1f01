#include "shell/settings/CommandLine.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>

namespace orvanta {

namespace {

constexpr int usageExitCode = 2;

struct Flags {
    bool help = false;
    std::optional<std::string> settingsFile;
};

Flags parseFlags(const std::vector<std::string>& arguments) {
    Flags flags;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (*argument == "--help") {
            flags.help = true;
        } else if (*argument == "--settings") {
            if (++argument == arguments.end()) throw SettingsError("--settings needs a file");
            flags.settingsFile = *argument;
        } else {
            throw SettingsError("unknown argument " + *argument + " (try --help)");
        }
    }
    return flags;
}

/// A file that was asked for must exist; the default one need not.
Settings findSettings(const Flags& flags) {
    if (flags.settingsFile) return readSettingsFile(*flags.settingsFile);
    std::error_code ignored;
    if (!std::filesystem::exists(defaultSettingsFile, ignored)) return {};
    return readSettingsFile(std::string(defaultSettingsFile));
}

void printHelp(const Program& program, std::ostream& output) {
    output << "Usage: " << program.name << " [--settings FILE] [--help]\n"
           << program.summary << "\n\n"
           << "  --settings FILE  read the settings from FILE instead of ./" << defaultSettingsFile
           << "\n  --help           show this help\n";
}

}  // namespace

Settings readSettingsFile(const std::string& path) {
    std::error_code ignored;
    const std::ifstream file(path, std::ios::binary);
    if (!file || std::filesystem::is_directory(path, ignored)) {
        throw SettingsError(path + ": cannot be read");
    }
    std::ostringstream text;
    text << file.rdbuf();
    try {
        return parseSettings(text.str());
    } catch (const SettingsError& error) {
        throw SettingsError(path + ": " + error.what());
    }
}

int runCommandLine(const Program& program, const std::vector<std::string>& arguments,
                   std::ostream& output, std::ostream& errors) {
    Settings settings;
    try {
        const Flags flags = parseFlags(arguments);
        if (flags.help) {
            printHelp(program, output);
            return 0;
        }
        settings = findSettings(flags);
    } catch (const SettingsError& error) {
        errors << program.name << ": " << error.what() << '\n';
        return usageExitCode;
    }
    return program.run(settings);
}

}  // namespace orvanta
