/*
 * Opens outside pages for the buttons and builds the context menu that leads to the portals. Every
 * address goes through `open`, which turns a `LinkError` into a log line, so a refused link does
 * not disturb the caller.
 */
#include "second_game/menus/OutsideLinks.h"

#include <cctype>

namespace orvanta::battle {

namespace {

// Makes "-MORE GAMES" of "more games". The letters are taken as unsigned because `std::toupper` is
// undefined for negative values.
std::string itemCaption(const std::string& name) {
    std::string caption = "-";
    for (const unsigned char letter : name) caption += static_cast<char>(std::toupper(letter));
    return caption;
}

}  // namespace

ContextMenu OutsideLinks::contextMenu() {
    ContextMenu my_menu;
    const auto add = [&](const std::string& name, const std::string& address) {
        if (name.empty()) return;
        // Only the first item added gets the separator, even if the first portal was left out. The
        // address is copied, but `this` is not, so the menu must not outlive this object.
        my_menu.items.push_back({.caption = itemCaption(name),
                                 .choose = [this, address] { open(address); },
                                 .separatorAbove = my_menu.items.empty()});
    };
    add(settings_.firstPortal.caption, settings_.firstPortal.homePage);
    add(settings_.secondPortal.caption, settings_.secondPortal.homePage);
    add("more games", settings_.firstPortal.homePage);
    return my_menu;
}

void OutsideLinks::open(const std::string& address) {
    try {
        links_.open({.url = address});
    } catch (const LinkError& refusal) {
        log_.write(refusal.what());
    }
}

}  // namespace orvanta::battle
