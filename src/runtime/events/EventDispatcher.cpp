/*
 * Delivers an event to the listeners of its type and keeps their list. Cancelling only sets a
 * flag: the entry stays listed until the next `add` sweeps it out, so delivery and lookup both
 * pass over flagged entries.
 */
#include "runtime/events/EventDispatcher.h"

namespace orvanta {

void EventDispatcher::notify(const Event& event) {
    // Handlers may add and remove listeners, or destroy this dispatcher, so the calls are made
    // from a list of their own.
    std::vector<std::shared_ptr<Listener>> due;
    for (const auto& listener : listeners_) {
        if (listener->type == event.type()) due.push_back(listener);
    }
    for (const auto& listener : due) {
        // Tested just before the call, since an earlier handler in this same round may have
        // cancelled this listener.
        if (!listener->cancelled) listener->call(event);
    }
}

std::shared_ptr<EventDispatcher::Listener> EventDispatcher::add(std::string_view type,
                                                                const ListenerKey& key, Call call) {
    // A `notify` under way holds its own pointers, so erasing here cannot destroy a handler that
    // is running.
    std::erase_if(listeners_, [](const auto& listener) { return listener->cancelled; });
    auto listener = std::make_shared<Listener>();
    listener->type = type;
    listener->key = key;
    listener->call = std::move(call);
    listeners_.push_back(listener);
    return listener;
}

EventDispatcher::Listener* EventDispatcher::findListener(std::string_view type,
                                                         const ListenerKey& key) const {
    for (const auto& listener : listeners_) {
        if (!listener->cancelled && listener->type == type && listener->key == key) {
            return listener.get();
        }
    }
    return nullptr;
}

}  // namespace orvanta
