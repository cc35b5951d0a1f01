/*
 * Keeps a shadow, a body and a hit picture for each carriage id, and brings them in line with the
 * traffic whenever show is called. That call marks the known pictures as unused, then finds or
 * makes the set for each carriage, marks it and poses it, and finally removes the sets left
 * unmarked. Nothing is written back to the traffic. Ids have to be unique across the trains,
 * because two carriages with one id would share a set and show just the later pose.
 */
#include "gamecore/map/TrainPictures.h"

#include <array>
#include <cmath>
#include <numbers>

#include "gamecore/GameArea.h"

namespace orvanta {

namespace {

/// By `CarriageKind`.
constexpr std::array carriageAssets{"Engine1", "Carriage1", "Carriage2", "Carriage3"};

// How a carriage rocks at full speed, and how far it lags behind the one in front of it.
constexpr double swayDistance = 0.4;
constexpr double swayDegrees = 1.4;
// 130 degrees in radians, as the phase goes into std::sin and std::cos.
constexpr double swayLag = std::numbers::pi * 130 / 180;

void pose(Clip& clip, Vec2 position, double rotation, bool visible) {
    clip.setPosition(position);
    clip.setRotation(rotation);
    clip.setVisible(visible);
}

}  // namespace

void TrainPictures::show(const Traffic& traffic) {
    for (auto& [id, clips] : clips_) clips.inUse = false;
    for (const Train& train : traffic.trains) {
        for (std::size_t index = 0; index < train.carriages.size(); ++index) {
            CarriageClips& clips = clipsOf(train.carriages[index]);
            clips.inUse = true;
            refreshCarriageClip(clips, train, index, traffic.speed().trainSpeed);
        }
    }
    removeUnusedClips();
}

TrainPictures::CarriageClips& TrainPictures::clipsOf(const Carriage& carriage) {
    const auto known = clips_.find(carriage.id);
    return known != clips_.end() ? known->second : addCarriageClip(carriage);
}

TrainPictures::CarriageClips& TrainPictures::addCarriageClip(const Carriage& carriage) {
    // The kind's number is the index, so the enum and the table must keep the same order. A number
    // past the end makes at() throw.
    const char* asset = carriageAssets.at(static_cast<std::size_t>(carriage.kind));
    const CarriageClips clips{placePicture(layers_.trainShadowLayer, pictures_, "CarriageShadow"),
                              placePicture(layers_.trainLayer, pictures_, asset),
                              placePicture(layers_.trainLayer, pictures_, "CarriageHit")};
    // CarriageClips holds references and cannot be default-constructed, which rules out operator[]
    // on the map. The id was not found just before, so this inserts a new entry.
    return clips_.emplace(carriage.id, clips).first->second;
}

void TrainPictures::refreshCarriageClip(CarriageClips& clips, const Train& train, std::size_t index,
                                        double trainSpeed) {
    const Carriage& carriage = train.carriages[index];
    const Vec2 position = carriage.bogie1.pnt;
    const double rotation = carriage.rotation();
    // One full swing for each trainSpeed of distance covered, which must not be zero. With a speed
    // of 50, a distance of 25 and a train sway of 1, the first carriage has phase pi: its sway is
    // (0, -1), which moves it by -0.4 in y and turns it by -1.4 degrees. The next carriage is 130
    // degrees further on.
    const double phase = 2 * std::numbers::pi * train.totalDistance / trainSpeed +
                         swayLag * static_cast<double>(index);
    const Vec2 sway = Vec2{std::sin(phase), std::cos(phase)} * train.sway;
    const Vec2 swayedPosition = position + sway * swayDistance;
    const double swayedRotation = rotation + sway.y * swayDegrees;

    pose(clips.clip, swayedPosition, swayedRotation, !carriage.overflow);
    // The offset is added after the sway, so the shadow rocks with the body at a fixed distance.
    pose(clips.shadow, swayedPosition + shadowOffset, swayedRotation, !carriage.overflow);
    // The hit picture takes the pose without sway, so the area it covers does not rock.
    pose(clips.hit, position, rotation, !carriage.overflow);
}

void TrainPictures::removeCarriageClip(const CarriageClips& clips) {
    for (Clip* clip : {&clips.shadow, &clips.clip, &clips.hit}) clip->removeFromParent();
}

void TrainPictures::removeUnusedClips() {
    for (auto entry = clips_.begin(); entry != clips_.end();) {
        const CarriageClips& clips = entry->second;
        if (clips.inUse) {
            ++entry;
            continue;
        }
        // The pictures leave their layers first, because the entry holds the references to them.
        // erase then returns the next entry, as the erased iterator can no longer be advanced.
        removeCarriageClip(clips);
        entry = clips_.erase(entry);
    }
}

}  // namespace orvanta
