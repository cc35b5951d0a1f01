/*
 * Command-line tool that fills one folder with PNG files. It settles its arguments before it draws
 * anything, then saves a contact sheet for each of two apps, and lastly gives tourScreens a
 * visitor that saves every screen it is shown at two output sizes. A picture that cannot be
 * written throws and so ends the run.
 */
#include <filesystem>

#include "drive/driver/PngFile.h"
#include "drive/driver/ToolMain.h"
#include "gallery/ContactSheet.h"
#include "gallery/ScreenTour.h"
#include "second_game/BattleApp.h"
#include "shell/RailwayApp.h"

namespace orvanta {
namespace {

constexpr const char* usage =
    "Usage: orvanta-gallery FOLDER\n"
    "Draws a contact sheet of each game's pictures, and every screen of the railway game at\n"
    "720x560 and at 1920x1080.\n";

void save(const std::filesystem::path& file, const Bitmap& picture) {
    // The folder for each size is made here when the first picture for it arrives.
    std::filesystem::create_directories(file.parent_path());
    if (!writePng(file, picture)) throw std::runtime_error("cannot write " + file.string());
}

int run(Arguments& arguments) {
    if (arguments.done()) throw UsageError("name a folder");
    const std::string name = arguments.next();
    if (name.starts_with("--")) arguments.refuse();
    const std::filesystem::path folder = std::filesystem::absolute(name);
    if (!arguments.done()) throw UsageError("name only one folder");

    for (const App& app : {railwayApp({}), battle::battleApp()}) {
        save(folder / (app.pack + "-pictures.png"), contactSheet(app));
    }
    tourScreens([&](const std::string& screen, HeadlessHost& host) {
        for (const auto& [width, height] : {std::pair{720, 560}, {1920, 1080}}) {
            // The screen "open" ends up in 720x560/open.png and 1920x1080/open.png. The larger
            // size stays set on the host when the visitor returns.
            host.stage().setOutputSize({1.0 * width, 1.0 * height});
            const std::string size = std::to_string(width) + 'x' + std::to_string(height);
            save(folder / size / (screen + ".png"), host.shot());
        }
    });
    return 0;
}

}  // namespace
}  // namespace orvanta

int main(int argc, char** argv) {
    using namespace orvanta;
    return toolMain("orvanta-gallery", usage, {argv + 1, argv + argc}, run);
}
