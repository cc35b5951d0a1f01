#pragma once

#include <cstdint>

namespace orvanta::battle {

enum class Species : std::uint8_t { sheep, mammoth };

/// The animal of a wave that a set of spawn points or a route is meant for.
struct AnimalSlot {
    Species species = Species::sheep;
    /// From 1.
    int number = 1;

    friend bool operator==(AnimalSlot a, AnimalSlot b) = default;
    friend bool operator<(AnimalSlot a, AnimalSlot b) {
        return a.species != b.species ? a.species < b.species : a.number < b.number;
    }
};

/// Short names for the tables.
namespace slots {
inline constexpr AnimalSlot sheep1{Species::sheep, 1};
inline constexpr AnimalSlot sheep2{Species::sheep, 2};
inline constexpr AnimalSlot sheep3{Species::sheep, 3};
inline constexpr AnimalSlot mammoth1{Species::mammoth, 1};
inline constexpr AnimalSlot mammoth2{Species::mammoth, 2};
inline constexpr AnimalSlot mammoth3{Species::mammoth, 3};
}  // namespace slots

}  // namespace orvanta::battle
