#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level13() {
    return {.totalTrains = 12};
}

}  // namespace orvanta::levels
