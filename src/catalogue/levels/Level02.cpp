#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level02() {
    return {.totalTrains = 10};
}

}  // namespace orvanta::levels
