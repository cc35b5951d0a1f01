#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level20() {
    return {.totalTrains = 35, .airplane = AirplaneKind::normal};
}

}  // namespace orvanta::levels
