#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level04() {
    return {.totalTrains = 13};
}

}  // namespace orvanta::levels
