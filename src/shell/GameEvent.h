/*
 * Carries a message with a payload between parts that share a dispatcher. The constants are typed
 * keys that tie a text to this event class; a sender passes the type's text to the constructor,
 * and a listener reads the payload back from the value field. Nothing here checks one side against
 * the other, so both must agree on what a type carries.
 */
#pragma once

#include <any>
#include <memory>
#include <string_view>
#include <utility>

#include "runtime/events/Event.h"

namespace orvanta {

/// An event of the app-wide channel, with one value of any type.
class GameEvent final : public Event {
public:
    using Type = EventType<GameEvent>;

    // NOLINTBEGIN(readability-identifier-naming): services know the types by these names.
    static constexpr Type CLICK_STAR{"CLICK_STAR"};
    static constexpr Type SET_CLICK_STAR{"SET_CLICK_STAR"};
    static constexpr Type GET_SCORE{"GET_SCORE"};
    static constexpr Type END_GAME{"END_GAME"};
    static constexpr Type CON_GAME{"CON_GAME"};
    static constexpr Type OVER_GAME{"OVER_GAME"};
    static constexpr Type SET_PAUSE{"SET_PAUSE"};
    static constexpr Type BACK_MENU{"BACK_MENU"};
    static constexpr Type SHOW_OVER{"SHOW_OVER"};
    static constexpr Type USE_CHANGE{"USE_CHANGE"};
    static constexpr Type USE_BOOM{"USE_BOOM"};
    static constexpr Type USE_COLOR{"USE_COLOR"};
    static constexpr Type SHOW_COLOR{"SHOW_COLOR"};
    static constexpr Type REFRESH_TIME{"REFRESH_TIME"};
    static constexpr Type REFRESH_STEP{"REFRESH_STEP"};
    static constexpr Type GET_ICON{"GET_ICON"};
    static constexpr Type CURR_PAGE{"CURR_PAGE"};
    static constexpr Type CLOSE_BG{"CLOSE_BG"};
    static constexpr Type IS_CON{"IS_CON"};
    static constexpr Type SOON_OVER{"SOON_OVER"};
    static constexpr Type TO_RATE{"TO_RATE"};
    // From here to SHARE_SUCCESS the texts are in lower case, unlike the constants' names, so a
    // type written out by hand has to follow the text.
    static constexpr Type XML_FINISH{"xml_finish"};
    static constexpr Type CLOSE_LOADING_UI{"close_loading_ui"};
    static constexpr Type FLUSH_TIPS_NUM{"flush_tips_num"};
    static constexpr Type SHARE_SUCCESS{"share_success"};
    /// The one name that a service may replace.
    static inline Type GET_RATE{"GET_RATE"};
    // NOLINTEND(readability-identifier-naming)

    explicit GameEvent(std::string_view type, std::any payload = {}, bool bubbles = false,
                       bool cancelable = false)
        : Event(type, bubbles, cancelable), value(std::move(payload)) {}

    // Copies the payload along with the event; a pointer in it still leads to the same object.
    [[nodiscard]] std::unique_ptr<Event> clone() const override {
        return std::make_unique<GameEvent>(*this);
    }

    // Empty if no payload was given. std::any_cast needs the exact stored type: an int does not
    // come out as a double.
    std::any value;
};

}  // namespace orvanta
