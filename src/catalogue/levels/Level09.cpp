#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level09() {
    return {.totalTrains = 20};
}

}  // namespace orvanta::levels
