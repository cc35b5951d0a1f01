/*
 * Opens libcurl at run time and fills a table of function pointers from it, so the program itself
 * needs no link to the library. The table is handed out complete or not at all, so callers can use
 * its pointers without checking them.
 */
#include "host/desktop/CurlLibrary.h"

#include <dlfcn.h>

namespace orvanta {

std::optional<CurlLibrary> CurlLibrary::load() {
    void* library = ::dlopen("libcurl.so.4", RTLD_LAZY | RTLD_LOCAL);
    if (library == nullptr) return std::nullopt;

    bool complete = true;
    // The type of each pointer is taken from its field, so the untyped address from dlsym gets the
    // signature that curl's header declares.
    const auto bind = [&]<class Function>(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(::dlsym(library, name));
        if (function == nullptr) complete = false;
    };
    CurlLibrary curl{};
    bind(curl.globalInit, "curl_global_init");
    bind(curl.globalCleanup, "curl_global_cleanup");
    bind(curl.easyInit, "curl_easy_init");
    bind(curl.easySetopt, "curl_easy_setopt");
    bind(curl.easyGetinfo, "curl_easy_getinfo");
    bind(curl.easyCleanup, "curl_easy_cleanup");
    bind(curl.multiInit, "curl_multi_init");
    bind(curl.multiAddHandle, "curl_multi_add_handle");
    bind(curl.multiPerform, "curl_multi_perform");
    bind(curl.multiInfoRead, "curl_multi_info_read");
    bind(curl.multiRemoveHandle, "curl_multi_remove_handle");
    bind(curl.multiCleanup, "curl_multi_cleanup");
    if (!complete) return std::nullopt;
    return curl;
}

}  // namespace orvanta
