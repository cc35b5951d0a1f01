#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace orvanta {

/// Something that happened, known by its type name.
class Event {
public:
    explicit Event(std::string_view type, bool bubbles = false, bool cancelable = false)
        : type_(type), bubbles_(bubbles), cancelable_(cancelable) {}
    virtual ~Event() = default;

    /// A fresh copy, to be dispatched again. Events that carry more replace this.
    [[nodiscard]] virtual std::unique_ptr<Event> clone() const {
        return std::make_unique<Event>(type_, bubbles_, cancelable_);
    }

    [[nodiscard]] const std::string& type() const { return type_; }
    /// Whether it travels on from a display object up through its containers.
    [[nodiscard]] bool bubbles() const { return bubbles_; }
    [[nodiscard]] bool cancelable() const { return cancelable_; }

private:
    std::string type_;
    bool bubbles_;
    bool cancelable_;
};

/// A type name together with the class of the events that carry it.
template <class E = Event>
struct EventType {
    std::string_view name;
};

}  // namespace orvanta
