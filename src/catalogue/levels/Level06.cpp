#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level06() {
    return {.totalTrains = 18};
}

}  // namespace orvanta::levels
