#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level23() {
    return {.totalTrains = 26};
}

}  // namespace orvanta::levels
