#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level21() {
    return {.totalTrains = 24};
}

}  // namespace orvanta::levels
