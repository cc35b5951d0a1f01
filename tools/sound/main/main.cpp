/*
 * Turns a recipe into a WAV file, or fits a recorded performance to the length of its MIDI score.
 * Both commands read whole files into memory, work there, and write the result at the end, so a
 * failure before that leaves the output alone. The exit code is 0 for success, 1 for a failure in
 * the work and 2 for arguments that fit no command.
 */
#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "sound/synth/Midi.h"
#include "sound/synth/Recipe.h"
#include "sound/synth/Render.h"
#include "sound/synth/Tune.h"
#include "sound/synth/Wav.h"

namespace {

using namespace orvanta::synth;

constexpr const char* usage = R"(usage: orvanta-synth render RECIPE OUT.wav
       orvanta-synth loop SCORE.mid PERFORMANCE.wav OUT.wav
)";

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    // The flush brings a full disk to light before the check below; left to the destructor, that
    // error would go unnoticed.
    file << bytes << std::flush;
    if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (std::ranges::find(args, "--help") != args.end()) {
        std::cout << usage;
        return 0;
    }
    try {
        if (args.size() == 3 && args[0] == "render") {
            writeFile(args[2], encodeWav({render(parseRecipe(readFile(args[1])))}));
        } else if (args.size() == 4 && args[0] == "loop") {
            // Only the score's length is used; its notes are not played.
            const double seconds = scoreSeconds(readFile(args[1]));
            writeFile(args[3], encodeWav(loopTune(decodeWav(readFile(args[2])), seconds)));
        } else {
            std::cerr << "orvanta-synth: the arguments make no command (see --help)\n";
            return 2;
        }
    } catch (const RecipeError& error) {
        // Recipes are parsed only by `render`, so args[1] is the recipe's path here.
        std::cerr << args[1] << ':' << error.line() << ": error: " << error.what() << '\n';
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "orvanta-synth: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
