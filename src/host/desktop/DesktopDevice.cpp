/*
 * Answers questions about the machine from the compiler's target macros and from SDL. A wish to
 * exit only queues SDL's quit event, so the call returns and the game goes on until that is read.
 */
#include "host/desktop/DesktopDevice.h"

#include <SDL.h>

namespace orvanta {

std::string DesktopDevice::architecture() const {
#if defined(__arm__) || defined(__aarch64__)
    return "ARM";
#else
    return "x86";
#endif
}

std::string DesktopDevice::language() const {
    std::string tag = "en";
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // SDL may give no list or one without a language, and "en" then stands. "de" with the country
    // "AT" gives "de-AT".
    if (locales && locales->language) {
        tag = locales->language;
        if (locales->country) tag += std::string("-") + locales->country;
    }
    SDL_free(locales);
    return tag;
}

void DesktopDevice::keepAwake(bool awake) {
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void DesktopDevice::exit() {
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
}

}  // namespace orvanta
