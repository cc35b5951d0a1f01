#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level14() {
    return {.totalTrains = 24};
}

}  // namespace orvanta::levels
