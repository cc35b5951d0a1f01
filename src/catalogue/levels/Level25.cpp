#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level25() {
    return {.totalTrains = 34};
}

}  // namespace orvanta::levels
