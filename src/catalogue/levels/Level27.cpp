#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level27() {
    return {.totalTrains = 25};
}

}  // namespace orvanta::levels
