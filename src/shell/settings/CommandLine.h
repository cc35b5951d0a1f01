#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "shell/settings/Settings.h"

namespace orvanta {

/// A desktop program that takes `--settings FILE` and `--help`.
struct Program {
    std::string_view name;
    /// One sentence for the help.
    std::string_view summary;
    /// Answers the exit code.
    std::function<int(const Settings&)> run;
};

/// Reads only a regular file of at most 1 MiB. Throws `SettingsError`, which names the file.
Settings readSettingsFile(const std::string& path);

/// Reads the arguments (without the program's name) and the settings file, then runs the program.
/// A fault in either gives one line on `errors`, with control characters and malformed UTF-8
/// escaped, and the exit code 2.
int runCommandLine(const Program& program, const std::vector<std::string>& arguments,
                   std::ostream& output, std::ostream& errors);

}  // namespace orvanta
