/*
 * Stores a short list inside the object itself and moves it to a vector once it grows too long.
 * `size_` alone decides which store is in use, and all reading goes through `begin`.
 */
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace orvanta {

/// A list that goes to the heap only when it outgrows `InlineSize` items.
template <class T, std::size_t InlineSize>
class SmallList {
public:
    using value_type = T;
    using const_iterator = const T*;

    void append(const T& item) {
        if (size_ < InlineSize) {
            inline_[size_] = item;
        } else {
            // Happens once, at the first item too many. With room for 2, the third `append` copies
            // both earlier items and adds the new one, so the items stay contiguous.
            if (spilled_.empty()) spilled_.assign(inline_.begin(), inline_.end());
            spilled_.push_back(item);
        }
        ++size_;
    }

    [[nodiscard]] std::size_t size() const { return size_; }
    [[nodiscard]] bool empty() const { return size_ == 0; }

    // Worked out on each call and not stored, so a copied list points to its own items. An
    // `append` may move the items and invalidate earlier pointers.
    [[nodiscard]] T* begin() { return size_ <= InlineSize ? inline_.data() : spilled_.data(); }
    [[nodiscard]] T* end() { return begin() + size_; }
    [[nodiscard]] const T* begin() const {
        return size_ <= InlineSize ? inline_.data() : spilled_.data();
    }
    [[nodiscard]] const T* end() const { return begin() + size_; }

    [[nodiscard]] const T& operator[](std::size_t index) const { return begin()[index]; }
    // The list must not be empty.
    [[nodiscard]] const T& back() const { return begin()[size_ - 1]; }

private:
    std::size_t size_ = 0;
    std::array<T, InlineSize> inline_{};
    std::vector<T> spilled_;
};

}  // namespace orvanta
