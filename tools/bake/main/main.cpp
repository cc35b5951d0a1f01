/*
 * Runs one baking command from the command line: a preview written as PNG, one picture baked into
 * a pack, or the index of a pack. `main` splits off the first word as the command, and `run`
 * checks the number of arguments before it does any work. Arguments that fit no command come back
 * as false, while failures in the work itself arrive as exceptions, so the two end in different
 * exit codes.
 */
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bake/pictures/Geometry.h"
#include "bake/pictures/Pack.h"
#include "bake/pictures/Preview.h"

namespace {

using namespace orvanta::bake;
using Arguments = std::vector<std::string>;

constexpr const char* usage = R"(usage:
  orvanta-bake --preview DRAWING.svg OUT.png [ZOOM [FRAME]]
  orvanta-bake --picture DRAWING.svg STYLE.svg PACK_FOLDER DESCRIPTION.json CACHE_FOLDER
  orvanta-bake --index PACK_FOLDER DESCRIPTION.json...
The environment variable ORVANTA_BAKE_CACHE overrides CACHE_FOLDER.
)";

/// None if the word is no number.
std::optional<double> numberIn(const std::string& word) {
    try {
        // The exception becomes an empty result, so that a mistyped number is reported as a wrong
        // command and not as a failed bake.
        return parseNumber(word);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

void writePreview(const std::string& drawing, const std::string& file, double zoom, int frame) {
    const Bitmap bitmap = preview(drawing, zoom, frame);
    if (cairo_surface_write_to_png(bitmap.surface(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file);
    }
}

/// False if the arguments make no command.
bool run(const std::string& command, const Arguments& arguments) {
    if (command == "--preview" && arguments.size() >= 2 && arguments.size() <= 4) {
        // Left out, the zoom is 2 and the frame 1. A frame with a fraction is cut, so 2.7 means
        // frame 2.
        const auto zoom = arguments.size() > 2 ? numberIn(arguments[2]) : 2;
        const auto frame = arguments.size() > 3 ? numberIn(arguments[3]) : 1;
        if (!zoom || !frame) return false;
        writePreview(arguments[0], arguments[1], *zoom, static_cast<int>(*frame));
    } else if (command == "--picture" && arguments.size() == 5) {
        // The variable wins whenever it is set, even over a folder named in the arguments.
        const char* sharedCache = std::getenv("ORVANTA_BAKE_CACHE");
        Pack{arguments[2]}.bakePicture(arguments[0], arguments[1], arguments[3],
                                       sharedCache != nullptr ? sharedCache : arguments[4]);
    } else if (command == "--index" && !arguments.empty()) {
        Pack{arguments[0]}.writeIndex({arguments.begin() + 1, arguments.end()});
    } else {
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const Arguments words(argv + 1, argv + argc);
    // Asking for help anywhere among the words wins over a command, which is then not run.
    if (std::ranges::find(words, "--help") != words.end()) {
        std::cout << usage;
        return EXIT_SUCCESS;
    }
    try {
        if (!words.empty() && run(words[0], {words.begin() + 1, words.end()})) return EXIT_SUCCESS;
        std::cerr << "orvanta-bake: the arguments make no command (see --help)\n";
        // 2 tells a caller that the command was malformed, apart from the failure code for work
        // that went wrong.
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "orvanta-bake: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
