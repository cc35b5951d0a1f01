// orvanta-testcard shows the test card in a window. Given any of orvanta-drive's flags, it runs
// without one and takes that tool's commands.

#include <iostream>

#include "TestCard.h"
#include "drive/driver/DriveFlags.h"
#include "drive/driver/Driver.h"
#include "host/desktop/DesktopHost.h"

int main(int argc, char** argv) {
    using namespace orvanta;
    try {
        if (argc == 1) return runDesktop(testCardApp());
        HeadlessHost host(testCardApp(), DriveFlags::parse({argv + 1, argv + argc}).host);
        Driver(host).run(std::cin, std::cout);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "orvanta-testcard: " << error.what() << '\n';
        return 1;
    }
}
