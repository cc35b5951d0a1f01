// The game as it is shipped, and a global `probe` through which a test reads its state and reaches
// what no screen of it uses.

#include <emscripten/bind.h>

#include <nlohmann/json.hpp>

#include "com/lib/GCookie.h"
#include "com/lib/GNetwork.h"
#include "drive/driver/TreeReport.h"
#include "drive/main/RailwayReports.h"
#include "gamecore/Orvanta.h"
#include "host/web/RunWeb.h"
#include "runtime/Runtime.h"
#include "runtime/store/LocalStore.h"
#include "shell/AppRoot.h"
#include "shell/RailwayApp.h"

namespace orvanta {
namespace {

using emscripten::val;
using nlohmann::json;

// Passes through JSON text, so the page gets plain objects of its own and nothing that refers to
// the program's memory.
val toPage(const json& value) {
    return val::global("JSON").call<val>("parse", value.dump());
}

json fromPage(const val& value) {
    return json::parse(val::global("JSON").call<std::string>("stringify", value));
}

class Probe {
public:
    explicit Probe(Runtime& runtime)
        : runtime_(runtime), cookie_(runtime.platform.bridge), network_(runtime.links) {}

    val tree() { return toPage(reportTree(runtime_.stage())["objects"]); }

    val state() {
        json state = reportState(game());
        state["active"] = game().appFocus();
        state["volume"] = runtime_.mixer.globalVolume();
        state["mapOrigin"] = {-Common::backgroundXOffset, -Common::backgroundYOffset};
        return toPage(state);
    }

    void askForName() { game().screens().showSubmitScoreScreen(); }

    void saveVars(std::string ref, val record) { cookie_.saveVars(ref, fromPage(record)); }
    val restoreVars(std::string ref) { return toPage(cookie_.restoreVars(ref)); }

    bool writeStore(std::string name, std::string text) {
        return runtime_.platform.storage.write(name, text);
    }
    // A missing entry reaches the page as null, which keeps it apart from one that holds empty
    // text.
    val readStore(std::string name) {
        const auto text = runtime_.platform.storage.read(name);
        return text ? val(*text) : val::null();
    }
    bool saveInStore(std::string name, std::string key, double value) {
        // The store lives for this call alone, so the value has to be saved before it goes.
        LocalStore store(runtime_.platform.storage, runtime_.platform.log, name);
        store.set(key, value);
        return store.save();
    }

    void post(std::string url, val fields) {
        network_.gotoURL(url, fromPage(fields).get<FormFields>());
    }
    void loadFile(std::string url, val complete) {
        // The callback may come after this call has returned, so it holds its own handle to the
        // page's function.
        network_.loadFile(url, [complete](const std::string& text) { complete(text); });
    }

private:
    // Looked up at each use, because the probe is made before the document and there may be no
    // game yet.
    Orvanta& game() { return railwayDocument(runtime_.stage()).game(); }

    Runtime& runtime_;
    GCookie cookie_;
    GNetwork network_;
};

// The page can call just the methods named here. No constructor is bound, so it gets its probe
// from withProbe.
EMSCRIPTEN_BINDINGS(probe) {
    emscripten::class_<Probe>("Probe")
        .function("tree", &Probe::tree)
        .function("state", &Probe::state)
        .function("askForName", &Probe::askForName)
        .function("saveVars", &Probe::saveVars)
        .function("restoreVars", &Probe::restoreVars)
        .function("writeStore", &Probe::writeStore)
        .function("readStore", &Probe::readStore)
        .function("saveInStore", &Probe::saveInStore)
        .function("post", &Probe::post)
        .function("loadFile", &Probe::loadFile);
}

App withProbe(App app) {
    // The former makeDocument is copied into the new one before the field is overwritten, so the
    // wrapper can still call it.
    app.makeDocument = [makeDocument = app.makeDocument](Runtime& runtime) {
        // The page's handle takes over ownership. The probe keeps a reference to the runtime,
        // which must therefore outlive it.
        val::global().set("probe", val(std::make_unique<Probe>(runtime)));
        return makeDocument(runtime);
    };
    return app;
}

}  // namespace
}  // namespace orvanta

int main() {
    using namespace orvanta;
    runWeb([](const std::optional<std::string>& settings) {
        return withProbe(railwayApp(settings ? parseSettings(*settings) : Settings{}));
    });
}
