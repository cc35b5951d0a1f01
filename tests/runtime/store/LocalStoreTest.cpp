/*
 * Tests a JSON-backed value store against a storage that holds one text in memory and can be
 * switched to fail reading or writing. Values set on a store stay in its memory until a save
 * writes the whole object. A new store or a reload reads the text again, and that is when damage
 * is noticed and logged. Damaged text is moved aside by the next save, before anything is written
 * over it.
 */
#include "runtime/store/LocalStore.h"

#include <gmock/gmock.h>

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Stands for a single file whatever name is asked for. Tests change its fields between calls to
// bring on each failure.
struct OneText final : Storage {
    std::optional<std::string> read(const std::string& /*name*/) override {
        if (unreadable) throw StorageError("Permission denied");
        return text;
    }
    bool write(const std::string& /*name*/, const std::string& newText) override {
        if (writable) text = newText;
        return writable;
    }
    // Moves the text out, so that a later read finds nothing, and ends the unreadable state, as
    // moving a locked file away would. It fails along with writing.
    bool setAside(const std::string& /*name*/) override {
        if (!writable) return false;
        setAsideText = std::exchange(text, std::nullopt);
        unreadable = false;
        return true;
    }
    [[nodiscard]] std::string placeOf(const std::string& name) const override {
        return "/stores/" + name;
    }

    std::optional<std::string> text;
    std::optional<std::string> setAsideText;
    bool unreadable = false;
    bool writable = true;
};

struct Lines final : Log {
    void write(std::string_view line) override { lines.emplace_back(line); }

    std::vector<std::string> lines;
};

TEST(LocalStore, SavedValuesComeBackWithTheirTypes) {
    OneText storage;
    Lines log;
    LocalStore store(storage, log, "game");
    store.set("level", 0.1);
    store.set("sound", true);
    store.set("name", std::string("\"7\"\n"));
    store.set("broken", std::string("\xFF"));
    // A second store on the same storage still finds nothing, because set alone writes nothing.
    EXPECT_FALSE(LocalStore(storage, log, "game").get("level"));
    ASSERT_TRUE(store.save());

    const LocalStore later(storage, log, "game");
    EXPECT_EQ(later.number("level"), 0.1);
    EXPECT_EQ(later.get("sound"), LocalStore::Value(true));
    EXPECT_EQ(later.get("name"), store.get("name"));
    // A boolean is not converted: asking for it as a number gives no value.
    EXPECT_FALSE(later.number("sound"));

    storage.writable = false;
    EXPECT_FALSE(store.save());
    EXPECT_THAT(log.lines, ElementsAre());
}

TEST(LocalStore, ADamagedStoreReadsAsEmpty) {
    // Nesting this deep would exhaust the call stack of a parser that recurses without a limit.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The rows go from text that is no JSON at all to valid JSON with an unusable value: 1e999 is
    // well formed but overflows a double.
    for (const std::string& text :
         std::vector<std::string>{"", "\xFF", R"({"level": 3)", "[3]", R"({"level": 1e999})",
                                  R"({"level": null})", R"({"level": )" + deep + "}"}) {
        OneText storage;
        Lines log;
        storage.text = text;
        EXPECT_FALSE(LocalStore(storage, log, "game").get("level")) << text.substr(0, 20);
    }
}

TEST(LocalStore, ADamagedStoreIsNamedInTheLogAndSetAsideBeforeTheFirstWrite) {
    const struct {
        std::optional<std::string> text;
        bool unreadable;
        // The third row below holds sound JSON, so only the failing read makes it damaged and the
        // reason comes from the exception.
        const char* reason;
    } damages[] = {
        {R"({"level": 12)", false, "(not a JSON object)"},
        {"[12]", false, "(not a JSON object)"},
        {R"({"level": 12})", true, "(Permission denied)"},
    };
    for (const auto& damage : damages) {
        OneText storage;
        storage.text = damage.text;
        storage.unreadable = damage.unreadable;
        Lines log;
        LocalStore store(storage, log, "game");
        ASSERT_THAT(log.lines, ElementsAre(HasSubstr("/stores/game cannot be used ")));
        EXPECT_THAT(log.lines[0], HasSubstr(damage.reason));
        EXPECT_EQ(storage.text, damage.text) << "a read changes nothing";
        store.reload();
        EXPECT_EQ(log.lines.size(), 1U) << "the same damage is named once";

        store.set("level", 2.0);
        ASSERT_TRUE(store.save());
        EXPECT_EQ(storage.setAsideText, damage.text);
        EXPECT_EQ(storage.text, R"({"level":2.0})");
        // This marker shows whether a second save sets anything aside: if it did, the marker would
        // be replaced by the text just saved.
        storage.setAsideText = "kept";
        ASSERT_TRUE(store.save());
        EXPECT_EQ(storage.setAsideText, "kept") << "only what was read damaged is set aside";

        storage.text = damage.text;
        storage.unreadable = damage.unreadable;
        // Setting the damage aside also ended its silence, so the same damage is logged afresh, as
        // line two.
        store.reload();
        EXPECT_EQ(log.lines.size(), 2U) << "damage that comes back after it was set aside";
    }
}

TEST(LocalStore, WritesNothingOverADamagedStoreThatCannotBeSetAside) {
    OneText storage;
    storage.text = "[12]";
    Lines log;
    LocalStore store(storage, log, "game");
    // The switch also blocks setting aside, so the save must give up before it writes. The later
    // save tries both steps again.
    storage.writable = false;
    EXPECT_FALSE(store.save());
    storage.writable = true;
    EXPECT_EQ(storage.text, "[12]");
    ASSERT_TRUE(store.save());
    EXPECT_EQ(storage.setAsideText, "[12]");
}

}  // namespace
}  // namespace orvanta
