#include <cstdlib>
#include <iostream>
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

void writePreview(const Arguments& arguments) {
    const double zoom = arguments.size() > 2 ? parseNumber(arguments[2]) : 2;
    const int frame = arguments.size() > 3 ? static_cast<int>(parseNumber(arguments[3])) : 1;
    const Bitmap bitmap = preview(arguments[0], zoom, frame);
    const std::string& file = arguments[1];
    if (cairo_surface_write_to_png(bitmap.surface(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file);
    }
}

/// False if the arguments make no command.
bool run(const std::string& command, const Arguments& arguments) {
    if (command == "--preview" && arguments.size() >= 2 && arguments.size() <= 4) {
        writePreview(arguments);
    } else if (command == "--picture" && arguments.size() == 5) {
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
    try {
        if (argc > 1 && run(argv[1], {argv + 2, argv + argc})) return EXIT_SUCCESS;
        std::cerr << usage;
    } catch (const std::exception& error) {
        std::cerr << "orvanta-bake: " << error.what() << '\n';
    }
    return EXIT_FAILURE;
}
