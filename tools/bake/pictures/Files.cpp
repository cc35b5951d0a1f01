#include "bake/pictures/Files.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace orvanta::bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream content;
    content << stream.rdbuf();
    return content.str();
}

void writeFile(const fs::path& file, std::string_view content) {
    fs::create_directories(fs::absolute(file).parent_path());
    const fs::path draft = file.string() + "." + std::to_string(getpid()) + ".draft";
    std::ofstream stream(draft, std::ios::binary);
    stream << content;
    stream.close();
    if (!stream) throw std::runtime_error("cannot write " + file.string());
    fs::rename(draft, file);
}

}  // namespace orvanta::bake
