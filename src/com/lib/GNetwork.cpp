/*
 * Sends requests through Links and guards the callbacks that come back later. All loads pass
 * through load, which wraps both callbacks so that they fall silent once the shared counters are
 * gone. Text loads and ajax requests also swallow a LinkError, while loadClip and gotoURL let it
 * reach the caller.
 */
#include "com/lib/GNetwork.h"

#include <utility>

#include "runtime/display/Container.h"
#include "runtime/display/Image.h"

namespace orvanta {

namespace {

/// The callback, silent when it is absent or its owner is gone.
template <class Argument>
auto whileAlive(std::weak_ptr<void> owner, std::function<void(Argument)> callback) {
    // The owner is held weakly, so a pending load does not prolong its life; the test is made at
    // each call.
    return [owner = std::move(owner), callback = std::move(callback)](Argument argument) {
        if (callback && !owner.expired()) callback(argument);
    };
}

}  // namespace

void GNetwork::gotoURL(const std::string& url, const std::optional<FormFields>& data,
                       HttpMethod method) {
    links_.open(data ? Request{url, method, *data} : Request{url});
}

void GNetwork::loadFile(const std::string& url, TextCallback complete,
                        std::function<void(LoadProgress)> progress) {
    // Counted before the address is tried, so a refused or failed load stays in started and never
    // reaches finished.
    ++counts_->started;
    // The counters are captured as a plain pointer because a shared one would keep them alive and
    // defeat the expiry test. That test, added in load, runs before this pointer is used.
    auto count = [counts = counts_.get(), complete = std::move(complete)](const std::string& text) {
        ++counts->finished;
        if (complete) complete(text);
    };
    loadUnlessRefused({url}, {.progress = std::move(progress), .complete = std::move(count)});
}

void GNetwork::loadClip(const std::string& url, Container& layer,
                        std::function<void(Container&)> complete,
                        std::function<void(Container&, LoadProgress)> progress) {
    // The callbacks share ownership of the holder, so it outlives its removal from the layer while
    // the load is pending.
    const auto holder = std::make_shared<Container>();
    auto report = [holder, progress = std::move(progress)](LoadProgress loaded) {
        if (progress) progress(*holder, loaded);
    };
    auto show = [holder, complete = std::move(complete)](const std::string& bytes) {
        std::optional<Bitmap> picture = Bitmap::decode(bytes);
        // Bytes that do not decode leave the holder empty, and complete is not called.
        if (!picture) return;
        holder->addNew<Image>(std::move(*picture));
        if (complete) complete(*holder);
    };
    // The load comes before addChild, so a thrown LinkError leaves the layer untouched.
    load({url}, {.progress = std::move(report), .complete = std::move(show)});
    layer.addChild(holder);
}

void GNetwork::ajaxRequest(Request request, const std::optional<FormFields>& vars,
                           TextCallback response) {
    if (vars) request.data = *vars;
    // The request is a copy, so replacing its fields and method does not touch the caller's.
    request.method = HttpMethod::get;
    loadUnlessRefused(request, {.complete = std::move(response)});
}

void GNetwork::load(const Request& request, LoadCallbacks callbacks) {
    links_.load(request, {.progress = whileAlive(counts_, std::move(callbacks.progress)),
                          .complete = whileAlive(counts_, std::move(callbacks.complete))});
}

void GNetwork::loadUnlessRefused(const Request& request, LoadCallbacks callbacks) {
    try {
        load(request, std::move(callbacks));
    } catch (const LinkError&) {
        // To the caller this is one more load that never completes.
        return;
    }
}

}  // namespace orvanta
