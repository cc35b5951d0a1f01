#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level05() {
    return {.totalTrains = 20};
}

}  // namespace orvanta::levels
