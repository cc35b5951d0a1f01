#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level12() {
    return {.totalTrains = 24};
}

}  // namespace orvanta::levels
