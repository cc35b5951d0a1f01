#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level31() {
    return {.totalTrains = 30};
}

}  // namespace orvanta::levels
