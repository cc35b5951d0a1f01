#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level28() {
    return {.totalTrains = 35};
}

}  // namespace orvanta::levels
