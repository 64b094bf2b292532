/*
 * Checks that the state store gives the same answers through its blocking and its asynchronous
 * read. Values are written through one store and read by new ones over the same folder, so a first
 * read has to come from the file. Files written by hand supply content that cannot be parsed.
 */
#include "content/vantor/GamedataReference.h"
#include "content/vantor/StateManager.h"
#include "foundation/storage/FileStorage.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "support/EngineTest.h"

namespace VORN::Vantor {
namespace {

class StateStore : public EngineTest {
protected:
    std::filesystem::path Folder() const { return Platform::Folders::Persistent() / "vantor/configuration"; }
    DefaultStateManager NewStore() const { return {Log(), New<FileStorage>(Folder().string())}; }
    // Bypasses the store, so text that is not valid JSON can be placed under a key.
    void WriteFile(const std::string& key, const std::string& text) const {
        Platform::WriteFile(Folder() / (key + ".json"), text);
    }
};

TEST_F(StateStore, BothReadsAnswerTheFileTheCacheOrTheFallbackAlike) {
    const GamedataReference stored{.Reference = "ref", .Version = "7", .Branch = "main"};
    const GamedataReference fallback{.Reference = "fallback"};
    {
        // This store ends with the block, so nothing it remembers can serve the reads below.
        DefaultStateManager store = NewStore();
        Await(store.Write<GamedataReference>("pinned", stored, {}));
    }
    WriteFile("broken", "{\"reference\":");
    WriteFile("empty", "");
    for (const bool async : {false, true}) {
        DefaultStateManager store = NewStore();
        const auto read = [&](const std::string& key) {
            return async ? Await(store.Read<GamedataReference>(key, fallback, {}))
                         : store.Read<GamedataReference>(key, fallback);
        };
        EXPECT_EQ(read("pinned"), stored) << "from the file, async " << async;
        // With the file gone, only the copy kept by the first read can answer.
        std::filesystem::remove(Folder() / "pinned.json");
        EXPECT_EQ(read("pinned"), stored) << "from memory once read";
        for (const char* key : {"missing", "broken", "empty"})
            EXPECT_EQ(read(key), fallback) << key << ", async " << async;
        // Puts the file back for the second pass, whose new store starts with an empty memory.
        Await(store.Write<GamedataReference>("pinned", stored, {}));
    }
}

} // namespace
} // namespace VORN::Vantor
