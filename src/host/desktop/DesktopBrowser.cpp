#include "host/desktop/DesktopBrowser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <thread>
#include <utility>

#include "runtime/platform/Log.h"
#include "runtime/text/Html.h"

namespace orvanta {

namespace {

std::string formPage(const Request& request) {
    std::string page =
        "<!DOCTYPE html>\n<meta charset=\"utf-8\">\n<form method=\"post\" action=\"" +
        escapeHtml(request.url) + "\">\n";
    for (const auto& [name, value] : request.data) {
        page += R"(<input type="hidden" name=")" + escapeHtml(name) + R"(" value=")" +
                escapeHtml(value) + "\">\n";
    }
    // Through the prototype, because a field named "submit" would hide the form's own method.
    return page +
           "<noscript><button>Continue</button></noscript>\n</form>\n"
           "<script>HTMLFormElement.prototype.submit.call(document.forms[0])</script>\n";
}

/// An opener may last as long as the browser does, so it is waited for on the side.
void reapLater(pid_t process) {
    std::thread([process] {
        while (::waitpid(process, nullptr, 0) < 0 && errno == EINTR) continue;
    }).detach();
}

}  // namespace

DesktopBrowser::DesktopBrowser(Log& log, std::string opener)
    : log_(log), opener_(std::move(opener)) {}

void DesktopBrowser::open(const Request& request) {
    const bool opened = request.method == HttpMethod::post ? post(request) : launch(request.url);
    if (!opened) log_.write("cannot open " + request.url + " with " + opener_);
}

bool DesktopBrowser::post(const Request& request) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error) return false;
    auto page = TemporaryFile::create(folder / "orvanta-form", ".html", formPage(request));
    if (!page) return false;
    formPages_.push_back(std::move(*page));
    return launch(formPages_.back().path());
}

bool DesktopBrowser::launch(std::string argument) {
    // In a process group of its own, the browser survives a Ctrl-C that ends the game.
    posix_spawnattr_t attributes;
    if (::posix_spawnattr_init(&attributes) != 0) return false;
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    const std::array<char*, 3> arguments{opener_.data(), argument.data(), nullptr};
    pid_t process = 0;
    const int error =
        ::posix_spawnp(&process, opener_.c_str(), nullptr, &attributes, arguments.data(), environ);
    ::posix_spawnattr_destroy(&attributes);
    if (error == 0) reapLater(process);
    return error == 0;
}

}  // namespace orvanta
