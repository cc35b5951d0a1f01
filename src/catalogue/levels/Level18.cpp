#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level18() {
    return {.totalTrains = 30};
}

}  // namespace orvanta::levels
