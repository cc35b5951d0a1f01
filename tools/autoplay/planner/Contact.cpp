/*
 * Finds where two courses run within reach of each other by comparing their samples. The first
 * course is taken in short blocks, and the second is scanned once for each; an unbroken run of
 * near samples becomes a zone. Blocks go in order of place, so the zones of shared track arrive
 * one after another and addZone can chain them into one contact.
 */
#include "autoplay/planner/Contact.h"

#include <algorithm>
#include <optional>

namespace orvanta::autoplay {
namespace {

/// Longer zones are quicker to test, but keep trains on shared track further apart than need be.
constexpr std::size_t samplesPerZone = 4;
constexpr double spacing = Course::sampleSpacing;

Stretch around(std::size_t sample) {
    return {Course::placeOf(sample) - spacing / 2, Course::placeOf(sample) + spacing / 2};
}

void include(Zone& zone, const Zone& more) {
    for (std::size_t side = 0; side < zone.size(); ++side) {
        zone[side] = {std::min(zone[side].from, more[side].from),
                      std::max(zone[side].to, more[side].to)};
    }
}

// Both sides must meet, or two separate passes over the same place would be merged. One missing
// sample is bridged: 3 to 7 and 9 to 15 still meet.
bool adjoin(const Zone& a, const Zone& b) {
    const auto meet = [](Stretch s, Stretch t) {
        return s.from <= t.to + spacing && t.from <= s.to + spacing;
    };
    return meet(a[0], b[0]) && meet(a[1], b[1]);
}

void addZone(std::vector<Contact>& contacts, const Zone& zone) {
    const std::array lead{zone[0].from - zone[1].to, zone[1].from - zone[0].to};
    for (Contact& contact : contacts) {
        if (!adjoin(contact.zones.back(), zone)) continue;
        contact.zones.push_back(zone);
        include(contact.extent, zone);
        // Taken zone by zone: zones of 1 to 9 and 9 to 17 on both sides give -8, where the extent
        // would give -16.
        contact.leastLead = {std::min(contact.leastLead[0], lead[0]),
                             std::min(contact.leastLead[1], lead[1])};
        return;
    }
    contacts.push_back({{zone}, zone, lead});
}

}  // namespace

std::vector<Contact> findContacts(const Course& first, const Course& second, double reach) {
    std::vector<Contact> contacts;
    for (std::size_t begin = 0; begin < first.samples.size(); begin += samplesPerZone) {
        const std::size_t end = std::min(begin + samplesPerZone, first.samples.size());
        std::optional<Zone> open;
        for (std::size_t j = 0; j < second.samples.size();) {
            // Above zero only when the whole block is out of reach of this sample.
            const double clearance = distance(first.samples[begin], second.samples[j]) - reach -
                                     Course::placeOf(samplesPerZone);
            bool touches = false;
            for (std::size_t i = begin; clearance <= 0 && i < end; ++i) {
                if (distance(first.samples[i], second.samples[j]) > reach) continue;
                const Zone spot{around(i), around(j)};
                if (!open) open = spot;
                include(*open, spot);
                touches = true;
            }
            if (open && !touches) {
                addZone(contacts, *open);
                open.reset();
            }
            // A clearance of 7 skips three samples, 6 along the course, which cannot use it up.
            j += 1 + static_cast<std::size_t>(std::max(clearance, 0.0) / spacing);
        }
        if (open) addZone(contacts, *open);
    }
    return contacts;
}

}  // namespace orvanta::autoplay
