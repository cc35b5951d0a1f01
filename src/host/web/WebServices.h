/*
 * Gives the runtime its access to the browser. Apart from the log, each class looks up its page
 * service once, when it is constructed, and keeps that handle as its only state. The page must
 * therefore have its services in place before any of these objects is made.
 */
#pragma once

#include "host/web/Page.h"
#include "runtime/platform/Platform.h"

// The platform's interfaces, each passed on to the page's service of the same name.

namespace orvanta {

// Needs no service of the page, as it writes to the browser's own console.
class WebLog final : public Log {
public:
    void write(std::string_view line) override;
};

// read() throws `AssetError` when the page answers null, while request() passes on the page's yes
// or no.
class WebAssets final : public AssetSource {
public:
    std::string read(const std::string& path) override;
    bool request(const std::string& path, Urgency urgency) override;
    [[nodiscard]] LoadProgress progress() const override;

private:
    PageObject assets_ = pageService("assets");
};

// A get request goes out as its URL alone; for any other method the data goes along as fields.
class WebBrowser final : public Browser {
public:
    void open(const Request& request) override;

private:
    PageObject browser_ = pageService("browser");
};

class WebStorage final : public Storage {
public:
    // Empty when the page answers null, which differs from an item that holds an empty text.
    [[nodiscard]] std::optional<std::string> read(const std::string& name) override;
    bool write(const std::string& name, const std::string& text) override;
    bool setAside(const std::string& name) override;
    [[nodiscard]] std::string placeOf(const std::string& name) const override;

private:
    PageObject storage_ = pageService("storage");
};

// Both calls throw `ScriptError` when the page answers with an error.
class WebScriptBridge final : public ScriptBridge {
public:
    void run(const std::string& script) override;
    std::optional<std::string> call(const std::string& function,
                                    const std::vector<std::string>& arguments) override;

private:
    PageObject bridge_ = pageService("bridge");
};

class WebDevice final : public Device {
public:
    [[nodiscard]] std::string architecture() const override;
    [[nodiscard]] std::string language() const override;
    void keepAwake(bool awake) override;
    void exit() override;

private:
    PageObject device_ = pageService("device");
};

/// Only for copying out. The browser itself pastes, into the field behind `WebKeyboard`.
class WebClipboard final : public Clipboard {
public:
    [[nodiscard]] std::string text() const override { return {}; }
    void setText(const std::string& text) override;

private:
    PageObject clipboard_ = pageService("clipboard");
};

}  // namespace orvanta
