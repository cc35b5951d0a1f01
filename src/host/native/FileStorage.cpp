#include "host/native/FileStorage.h"

#include <fstream>
#include <sstream>

#include "host/native/TemporaryFile.h"
#include "runtime/net/Url.h"

namespace orvanta {

namespace {

constexpr std::string_view draftExtension = ".draft";

}  // namespace

std::optional<std::string> FileStorage::read(const std::string& name) {
    const std::ifstream file(pathOf(name), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool FileStorage::write(const std::string& name, const std::string& text) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) return false;
    // Should this take the draft of a write under way elsewhere, that write fails and this one,
    // the later, stands.
    TemporaryFile::removeLeftovers(pathOf(name), draftExtension);
    std::optional<TemporaryFile> draft = TemporaryFile::create(pathOf(name), draftExtension, text);
    return draft && draft->replace(pathOf(name));
}

std::filesystem::path FileStorage::pathOf(const std::string& name) const {
    return folder_ / (percentEncode(name, "-_") + ".json");
}

}  // namespace orvanta
