#pragma once

#include <string>
#include <vector>

#include "runtime/text/TextFormat.h"

namespace orvanta {

/// Characters and the formats that they are set in.
struct StyledText {
    /// A format that holds from one character up to the start of the next run.
    struct Run {
        std::size_t start = 0;
        TextFormat format;
    };

    StyledText(std::u32string characters, const TextFormat& format)
        : text(std::move(characters)), runs{{0, format}} {}

    /// What is appended from now on has this format.
    void switchTo(const TextFormat& format) {
        if (runs.back().start == text.size()) {
            runs.back().format = format;
        } else if (runs.back().format != format) {
            runs.push_back({text.size(), format});
        }
    }

    std::u32string text;
    /// Never empty; the first starts at 0.
    std::vector<Run> runs;
};

}  // namespace orvanta
