#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level29() {
    return {.totalTrains = 25, .airplane = AirplaneKind::normal};
}

}  // namespace orvanta::levels
