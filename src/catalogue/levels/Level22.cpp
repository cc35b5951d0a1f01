#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level22() {
    return {.totalTrains = 26};
}

}  // namespace orvanta::levels
