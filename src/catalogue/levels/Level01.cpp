#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level01() {
    return {.totalTrains = 6};
}

}  // namespace orvanta::levels
