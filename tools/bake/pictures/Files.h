#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace orvanta::bake {

/// The whole content of a file. Throws if it cannot be read.
std::string readFile(const std::filesystem::path& file);

/// Replaces a file in one step, so that a bake running beside this one never sees half of it.
/// Makes the folders that lead to it.
void writeFile(const std::filesystem::path& file, std::string_view content);

}  // namespace orvanta::bake
