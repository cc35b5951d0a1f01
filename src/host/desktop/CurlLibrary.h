#pragma once

#include <curl/curl.h>

#include <optional>

namespace orvanta {

/// The functions of libcurl. Linking it and the many libraries that it needs would add about 8 ms
/// to every start of the game, and most runs load nothing.
struct CurlLibrary {
    /// None when it is not installed. It stays loaded for the rest of the run.
    static std::optional<CurlLibrary> load();

    decltype(&curl_global_init) globalInit;
    decltype(&curl_global_cleanup) globalCleanup;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_cleanup) multiCleanup;
};

}  // namespace orvanta
