/*
 * Checks a request's address before passing it to the browser or the loader, and throws before
 * either is called if it is refused.
 */
#include "runtime/net/Links.h"

#include <utility>

#include "runtime/net/Url.h"

namespace orvanta {

void Links::open(const Request& request) {
    if (request.url.empty()) return;
    if (!isWebAddress(request.url) && !isStoreAddress(request.url)) {
        throw LinkError("not a web or store address: " + request.url);
    }
    if (request.method == HttpMethod::post) {
        // A post is handed over whole; otherwise the data moves into the query and only the
        // address is passed.
        browser_.open(request);
    } else {
        browser_.open({.url = withQuery(request.url, request.data)});
    }
}

void Links::load(const Request& request, LoadCallbacks callbacks) {
    if (!isWebAddress(request.url)) throw LinkError("not a web address: " + request.url);
    loader_.start(withQuery(request.url, request.data), std::move(callbacks));
}

}  // namespace orvanta
