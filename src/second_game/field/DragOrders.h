#pragma once

#include <optional>

#include "runtime/display/Stage.h"
#include "second_game/BattleState.h"
#include "second_game/field/Field.h"

namespace orvanta::battle {

/// The player's orders: a drag from a base of their own to any other, shown by an arrow.
class DragOrders {
public:
    DragOrders(Clip& document, Stage& stage, const BattleState& state, Field& field);

    /// Begins a drag if one of the player's bases is there.
    void press(Vec2 pointer);

private:
    /// Ends a drag whose base has been lost or stopped, and brings the arrow up to date.
    void follow();
    void release();
    void pointArrow(Vec2 from, Vec2 to);
    [[nodiscard]] std::optional<BaseIndex> baseAt(Vec2 pointer) const;

    Stage& stage_;
    const BattleState& state_;
    Field& field_;
    /// "Arrow".
    Clip& sipka_;
    std::optional<BaseIndex> source_;
    std::vector<Subscription> whileDragging_;
};

}  // namespace orvanta::battle
