/*
 * Turns the arguments into `DriveFlags` in one pass from left to right. A flag that is absent
 * keeps its default, and a value flag given twice keeps the later value.
 */
#include "drive/driver/DriveFlags.h"

namespace orvanta {

DriveFlags DriveFlags::parse(Arguments& arguments) {
    DriveFlags flags;
    while (!arguments.done()) {
        const std::string flag = arguments.next();
        if (flag == "--seed") {
            flags.host.seed = arguments.seed();
        } else if (flag == "--size") {
            flags.host.outputSize = arguments.size();
        } else if (flag == "--store") {
            flags.host.storeFolder = arguments.next();
            // `next` throws only when no argument is left, so an empty one gets this far.
            if (flags.host.storeFolder->empty()) throw UsageError("--store needs a folder");
        } else if (flag == "--settings") {
            flags.settingsFile = arguments.next();
        } else if (flag == "--second-game") {
            flags.secondGame = true;
        } else {
            arguments.refuse();
        }
    }
    return flags;
}

}  // namespace orvanta
