#include "second_game/play/Progress.h"

#include <algorithm>

#include "runtime/store/LocalStore.h"
#include "second_game/Timeline.h"

namespace orvanta::battle {

namespace {

/// "Saving", and "save level".
constexpr const char* storeName = "ulozenie";
constexpr const char* levelKey = "ulozLevel";

}  // namespace

void Progress::load() {
    if (unsaved_) return;
    const LocalStore myObject(storage_, storeName);
    const double stored = myObject.number(levelKey).value_or(1);
    celkovyLevel_ = static_cast<int>(std::clamp<double>(stored, 1, levelCount));
}

void Progress::open(int level) {
    celkovyLevel_ = std::clamp(level, celkovyLevel_, levelCount);
    LocalStore myObject(storage_, storeName);
    myObject.set(levelKey, static_cast<double>(celkovyLevel_));
    unsaved_ = !myObject.save();
    if (unsaved_) log_.write("the progress could not be saved");
}

}  // namespace orvanta::battle
