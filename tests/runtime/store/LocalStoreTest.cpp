#include "runtime/store/LocalStore.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

struct OneText final : Storage {
    std::optional<std::string> read(const std::string& /*name*/) override { return text; }
    bool write(const std::string& /*name*/, const std::string& newText) override {
        if (writable) text = newText;
        return writable;
    }

    std::optional<std::string> text;
    bool writable = true;
};

TEST(LocalStore, SavedValuesComeBackWithTheirTypes) {
    OneText storage;
    LocalStore store(storage, "game");
    store.set("level", 0.1);
    store.set("sound", true);
    store.set("name", std::string("\"7\"\n"));
    store.set("broken", std::string("\xFF"));
    EXPECT_FALSE(LocalStore(storage, "game").get("level"));
    ASSERT_TRUE(store.save());

    const LocalStore later(storage, "game");
    EXPECT_EQ(later.number("level"), 0.1);
    EXPECT_EQ(later.get("sound"), LocalStore::Value(true));
    EXPECT_EQ(later.get("name"), store.get("name"));
    EXPECT_FALSE(later.number("sound"));

    storage.writable = false;
    EXPECT_FALSE(store.save());
}

TEST(LocalStore, ADamagedStoreReadsAsEmpty) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string& text :
         std::vector<std::string>{"", "\xFF", R"({"level": 3)", "[3]", R"({"level": 1e999})",
                                  R"({"level": null})", R"({"level": )" + deep + "}"}) {
        OneText storage;
        storage.text = text;
        EXPECT_FALSE(LocalStore(storage, "game").get("level")) << text.substr(0, 20);
    }
}

}  // namespace
}  // namespace orvanta
