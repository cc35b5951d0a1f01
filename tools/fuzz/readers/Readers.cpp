#include "fuzz/readers/Readers.h"

#include <array>
#include <nlohmann/json.hpp>

#include "com/lib/GCookie.h"
#include "com/lib/GPath.h"
#include "gamecore/LevelJson.h"
#include "host/headless/HeadlessServices.h"
#include "host/headless/NullRenderer.h"
#include "runtime/store/LocalStore.h"
#include "runtime/text/TextField.h"
#include "second_game/play/Progress.h"
#include "shell/RailwayApp.h"

namespace orvanta::fuzz {
namespace {

// `Refusal` is the one exception type that counts as a proper answer to bad input. Naming a wider
// type here would hide real failures of the same parser.
template <class Refusal, class Read>
void unlessRefused(Read read) {
    try {
        read();
    } catch (const Refusal&) {
        return;
    }
}

void readSettings(std::string_view bytes) {
    unlessRefused<SettingsError>([&] { (void)parseSettings(bytes); });
}

/// Answers every read with the same text.
struct OneTextStorage final : Storage {
    explicit OneTextStorage(std::string_view bytes) : text(bytes) {}
    [[nodiscard]] std::optional<std::string> read(const std::string& /*name*/) override {
        return text;
    }
    bool write(const std::string& /*name*/, const std::string& /*text*/) override { return true; }
    bool setAside(const std::string& /*name*/) override { return true; }
    [[nodiscard]] std::string placeOf(const std::string& name) const override { return name; }
    std::string text;
};

// The same text serves as the contents of a `LocalStore` and as saved progress. Nothing is caught,
// so both must cope with whatever text they find.
void readStore(std::string_view bytes) {
    OneTextStorage storage(bytes);
    Recorder log;
    LocalStore(storage, log, "any").save();
    battle::Progress progress(storage, log);
    progress.load();
    // Goes one level past the one just loaded, so that the number read from the text is also used.
    progress.open(progress.celkovyLevel() + 1);
}

void readCurve(std::string_view bytes) {
    unlessRefused<CurveError>([&] {
        const GPath path(bytes);
        // Covers both ends of the curve, two points between them and a time before its start.
        for (const double time : {-1.0, 0.0, 0.3, 0.7, 1.0}) (void)path.getObjectValues(time);
    });
}

void readLevel(std::string_view bytes) {
    unlessRefused<std::invalid_argument>([&] { (void)parseLevelLayout(bytes); });
}

void readHtml(std::string_view bytes) {
    // Made once and shared by all inputs, since a host for each would slow the run. The app's
    // `makeDocument` is emptied first, so no game document is built on the stage.
    static HeadlessHost host = [] {
        App bare = railwayApp({});
        bare.makeDocument = {};
        return HeadlessHost(bare);
    }();
    NullRenderer renderer;
    // Lays out the same text twice, first on a single line and then with wrapping and condensed
    // white space.
    for (const bool wraps : {false, true}) {
        auto& field = host.stage().addNew<TextField>(host.runtime().fonts,
                                                     TextFieldOptions{.autoSize = TextAlign::left,
                                                                      .multiLine = wraps,
                                                                      .wordWrap = wraps,
                                                                      .condenseWhite = wraps});
        field.setHtmlText(bytes);
        (void)field.textSize();
        // Drawing costs far more than laying out, so only some inputs get that far.
        if (bytes.size() % 16 == 0) host.stage().render(renderer);
        // The host outlives this call, so a field left behind would stay on its stage and be drawn
        // with later inputs.
        field.removeFromParent();
    }
}

/// A page on which every cookie has the same value.
struct OneCookiePage final : ScriptBridge {
    explicit OneCookiePage(std::string_view bytes) : value(bytes) {}
    void run(const std::string& /*script*/) override {}
    std::optional<std::string> call(const std::string& /*function*/,
                                    const std::vector<std::string>& /*arguments*/) override {
        return value;
    }
    std::string value;
};

// Restores variables from the raw value and saves them again, so that what was read also goes
// through the writing code.
void readCookie(std::string_view bytes) {
    OneCookiePage page(bytes);
    GCookie cookies(page);
    cookies.saveVars("any", cookies.restoreVars("any"));
}

void readPicture(std::string_view bytes) {
    (void)Bitmap::decode(bytes);
}

// The names that `readerCalled` accepts. The size must be raised with each new entry; a size too
// large would leave entries with an empty name, which an unset `ORVANTA_READER` would then match.
constexpr std::array<std::pair<std::string_view, Reader>, 7> readers{{
    {"settings", readSettings},
    {"store", readStore},
    {"curve", readCurve},
    {"level", readLevel},
    {"html", readHtml},
    {"cookie", readCookie},
    {"picture", readPicture},
}};

}  // namespace

// Throws for an unknown name, and so also for the empty one that the fuzzer's entry point passes
// when its variable is unset. A mistyped name thus stops the run instead of fuzzing nothing.
Reader readerCalled(std::string_view name) {
    for (const auto& [known, reader] : readers) {
        if (known == name) return reader;
    }
    throw std::invalid_argument("no reader is called \"" + std::string(name) + '"');
}

}  // namespace orvanta::fuzz
