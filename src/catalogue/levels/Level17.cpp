#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level17() {
    return {.totalTrains = 20};
}

}  // namespace orvanta::levels
