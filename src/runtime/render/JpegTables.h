#pragma once

#include <string_view>

namespace orvanta {

/// Whether the file is a JPEG with a Huffman table of more than the 256 symbols that there can be.
/// The decoder does not check that, and writes past the end of its table.
[[nodiscard]] bool hasOversizedJpegTable(std::string_view file);

}  // namespace orvanta
