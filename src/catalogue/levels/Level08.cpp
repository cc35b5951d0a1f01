#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level08() {
    return {.totalTrains = 8};
}

}  // namespace orvanta::levels
