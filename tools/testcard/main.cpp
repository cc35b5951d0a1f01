/*
 * Shows the test card in a desktop window when no arguments remain, and otherwise runs the same
 * app on a headless host, with commands read from standard input and replies written to standard
 * output.
 */
#include "drive/driver/DriveFlags.h"
#include "drive/driver/Driver.h"
#include "drive/driver/ToolMain.h"
#include "host/desktop/DesktopHost.h"
#include "testcard/TestCard.h"

namespace orvanta {
namespace {

constexpr const char* usage =
    "Usage: orvanta-testcard [--size WxH]\n"
    "Shows the test card in a window. Given a flag, takes orvanta-drive's commands instead.\n";

int show(Arguments& arguments) {
    if (arguments.done()) return runDesktop(testCardApp());
    HeadlessHost host(testCardApp(), DriveFlags::parse(arguments).host);
    Driver(host).run(std::cin, std::cout);
    return 0;
}

}  // namespace
}  // namespace orvanta

int main(int argc, char** argv) {
    using namespace orvanta;
    // Starts past argv[0], so the program's name isn't taken for an argument.
    return toolMain("orvanta-testcard", usage, {argv + 1, argv + argc}, show);
}
