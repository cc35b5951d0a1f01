#pragma once

#include <algorithm>
#include <iostream>
#include <string_view>

#include "drive/driver/Arguments.h"
#include "runtime/text/Utf8.h"

namespace orvanta {

/// A tool's `main`: answers `--help` with the usage, and else what `run(Arguments&)` answers. A
/// failure is one line, whatever the arguments hold, and exits with 2 for bad arguments and with 1
/// for anything else.
template <class Run>
int toolMain(std::string_view name, std::string_view usage, std::span<char*> words, Run run) {
    if (std::find(words.begin(), words.end(), std::string_view("--help")) != words.end()) {
        std::cout << usage;
        return 0;
    }
    try {
        Arguments arguments(words);
        return run(arguments);
    } catch (const std::exception& error) {
        std::cerr << name << ": " << oneLine(error.what()) << '\n';
        return dynamic_cast<const UsageError*>(&error) ? 2 : 1;
    }
}

}  // namespace orvanta
