#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/events/Event.h"
#include "runtime/events/Subscription.h"

namespace orvanta {

/// Names a listener, so that adding it twice adds it once and so that it can be removed.
struct ListenerKey {
    const void* owner = nullptr;
    std::string name;

    friend bool operator==(const ListenerKey& a, const ListenerKey& b) = default;
};

/// Calls listeners by event type, in the order in which they were added.
///
/// A handler takes the event or nothing. One that is added during a dispatch misses that event;
/// one that is removed during a dispatch is not called any more.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher() = default;

    /// Listens for as long as the dispatcher lives. The handler must not own the dispatcher.
    template <class E, class Handler>
    void listen(EventType<E> type, Handler handler) {
        add(type.name, {}, adapt<E>(std::move(handler)));
    }

    /// Listens until `unlisten`. Does nothing if that key listens for that type already.
    template <class E, class Handler>
    void listen(EventType<E> type, const ListenerKey& key, Handler handler) {
        if (!isListening(type, key)) add(type.name, key, adapt<E>(std::move(handler)));
    }

    /// Listens for as long as the answer is kept.
    template <class E, class Handler>
    [[nodiscard]] Subscription subscribe(EventType<E> type, Handler handler) {
        return Subscription(add(type.name, {}, adapt<E>(std::move(handler))));
    }

    template <class E>
    void unlisten(EventType<E> type, const ListenerKey& key) {
        if (Listener* listener = findListener(type.name, key)) listener->cancelled = true;
    }

    template <class E>
    [[nodiscard]] bool isListening(EventType<E> type, const ListenerKey& key) const {
        return findListener(type.name, key) != nullptr;
    }

    /// Calls this dispatcher's own listeners.
    void notify(const Event& event);

    /// As `notify`; a display object also passes a bubbling event up through its containers.
    virtual void dispatch(const Event& event) { notify(event); }

private:
    using Call = std::function<void(const Event&)>;

    struct Listener : Cancellable {
        std::string type;
        ListenerKey key;
        Call call;
    };

    template <class E, class Handler>
    static Call adapt(Handler handler) {
        return [handler = std::move(handler)]([[maybe_unused]] const Event& event) mutable {
            if constexpr (std::is_invocable_v<Handler&, const E&>) {
                if (const auto* typed = dynamic_cast<const E*>(&event)) handler(*typed);
            } else {
                handler();
            }
        };
    }

    std::shared_ptr<Listener> add(std::string_view type, const ListenerKey& key, Call call);
    [[nodiscard]] Listener* findListener(std::string_view type, const ListenerKey& key) const;

    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace orvanta
