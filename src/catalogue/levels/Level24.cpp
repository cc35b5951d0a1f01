#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level24() {
    return {.totalTrains = 26, .airplane = AirplaneKind::normal};
}

}  // namespace orvanta::levels
