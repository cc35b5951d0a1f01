#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level16() {
    return {.totalTrains = 20, .airplane = AirplaneKind::normal};
}

}  // namespace orvanta::levels
