#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace orvanta {

/// An empty folder that is deleted with all that a test put into it.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string name = std::filesystem::temp_directory_path() / "orvanta-test-XXXXXX";
        if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
        path = name;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path;
};

inline std::string contentsOf(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

/// What a command prints for that input. Throws when it fails.
inline std::string pipeThrough(const std::string& command, const std::string& input) {
    const ScratchFolder folder;
    const std::string in = folder.path / "in";
    const std::string out = folder.path / "out";
    std::ofstream(in, std::ios::binary) << input;
    if (std::system((command + " <'" + in + "' >'" + out + "'").c_str()) != 0) {
        throw std::runtime_error(command + " failed");
    }
    return contentsOf(out);
}

}  // namespace orvanta
