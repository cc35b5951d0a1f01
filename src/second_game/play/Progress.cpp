#include "second_game/play/Progress.h"

#include <algorithm>

#include "runtime/store/LocalStore.h"
#include "second_game/Timeline.h"

namespace orvanta::battle {

namespace {

/// "Saving", and "save level".
constexpr const char* storeName = "ulozenie";
constexpr const char* levelKey = "ulozLevel";

/// What is not a number counts as 1, and any other is brought into range.
int storedLevel(const LocalStore& myObject) {
    return static_cast<int>(
        std::clamp<double>(myObject.number(levelKey).value_or(1), 1, levelCount));
}

}  // namespace

void Progress::load() {
    if (unsaved_) return;
    celkovyLevel_ = storedLevel(readStore());
}

void Progress::open(int level) {
    LocalStore& myObject = readStore();
    // Another copy of the game may have opened more since this one read the store.
    celkovyLevel_ = std::clamp(std::max(level, storedLevel(myObject)), celkovyLevel_, levelCount);
    myObject.set(levelKey, static_cast<double>(celkovyLevel_));
    unsaved_ = !myObject.save();
    if (unsaved_) log_.write("the progress could not be saved");
}

LocalStore& Progress::readStore() {
    if (myObject_) {
        myObject_->reload();
    } else {
        myObject_.emplace(storage_, log_, storeName);
    }
    return *myObject_;
}

}  // namespace orvanta::battle
