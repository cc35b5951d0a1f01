#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level19() {
    return {.totalTrains = 30};
}

}  // namespace orvanta::levels
