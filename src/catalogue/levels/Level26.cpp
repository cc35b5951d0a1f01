#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level26() {
    return {.totalTrains = 34, .airplane = AirplaneKind::normal};
}

}  // namespace orvanta::levels
