#pragma once

#include <memory>
#include <utility>

namespace orvanta {

/// The part of a listener, a timer or a load by which it is called off.
struct Cancellable {
    bool cancelled = false;
};

/// Keeps a listener, a timer or a load going for as long as it lives. It may outlive them.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Cancellable> target) : target_(std::move(target)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            cancel();
            target_ = std::move(other.target_);
        }
        return *this;
    }
    ~Subscription() { cancel(); }

    void cancel() noexcept {
        if (const auto target = target_.lock()) target->cancelled = true;
    }

    /// False once it was cancelled or has run out.
    [[nodiscard]] bool active() const {
        const auto target = target_.lock();
        return target && !target->cancelled;
    }

private:
    std::weak_ptr<Cancellable> target_;
};

}  // namespace orvanta
