#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level10() {
    return {.totalTrains = 13};
}

}  // namespace orvanta::levels
