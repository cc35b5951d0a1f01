#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/net/Links.h"

namespace orvanta {

class Container;

/// Opens addresses in the browser and loads text and pictures from the web.
///
/// Every callback may be absent. A load that fails calls none, and neither does one that ends after
/// this object is gone.
class GNetwork {
public:
    using TextCallback = std::function<void(const std::string& text)>;

    explicit GNetwork(Links& links) : links_(links) {}

    /// Without `data` it is always a GET. An empty address opens nothing; one that is neither a
    /// web nor a store address throws `LinkError`.
    void gotoURL(const std::string& url, const std::optional<FormFields>& data = std::nullopt,
                 HttpMethod method = HttpMethod::post);

    void loadFile(const std::string& url, TextCallback complete = {},
                  std::function<void(LoadProgress)> progress = {});
    /// Adds a holder to the layer at once, which shows the PNG or JPEG picture when it has arrived.
    /// Throws `LinkError` for a refused address, and adds nothing then.
    void loadClip(const std::string& url, Container& layer,
                  std::function<void(Container& holder)> complete = {},
                  std::function<void(Container& holder, LoadProgress)> progress = {});
    /// Always a GET. `vars` take the place of the request's own fields.
    void ajaxRequest(Request request, const std::optional<FormFields>& vars = std::nullopt,
                     TextCallback response = {});

    /// How many loads `loadFile` has started, and how many of them have completed.
    [[nodiscard]] int loadStartCount() const { return counts_->started; }
    [[nodiscard]] int loadFinishCount() const { return counts_->finished; }

private:
    struct Counts {
        int started = 0;
        int finished = 0;
    };

    void load(const Request& request, LoadCallbacks callbacks);
    void loadUnlessRefused(const Request& request, LoadCallbacks callbacks);

    Links& links_;
    /// Shared, so that a load can tell whether this object is still there.
    std::shared_ptr<Counts> counts_ = std::make_shared<Counts>();
};

}  // namespace orvanta
