#pragma once

#include <string_view>
#include <vector>

#include "trackmodel/BlockProto.h"

namespace orvanta {

/// The track-block prototypes that every railway is put together from, in map units.
class BlockData {
public:
    /// From the design units that the table is written in to map units.
    static constexpr double levelScale = 0.7;

    BlockData();

    [[nodiscard]] const std::vector<BlockProto>& blockList() const { return blockList_; }
    /// Null when no prototype has that name.
    [[nodiscard]] const BlockProto* find(std::string_view name) const;

private:
    std::vector<BlockProto> blockList_;
};

}  // namespace orvanta
