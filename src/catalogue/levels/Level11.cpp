#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level11() {
    return {.totalTrains = 24};
}

}  // namespace orvanta::levels
