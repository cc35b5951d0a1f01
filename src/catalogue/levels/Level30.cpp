#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level30() {
    return {.totalTrains = 60};
}

}  // namespace orvanta::levels
