#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level15() {
    return {.totalTrains = 12};
}

}  // namespace orvanta::levels
