#include "fuzz/ServerReplies.h"

#include <gtest/gtest.h>

namespace VORN::Tarnox {
namespace {

namespace fs = std::filesystem;

/// The short form of the fuzzers: each reader takes its seeds, whole and cut in half, and the inputs that once broke
/// it, which are kept among the seeds.
TEST(ServerReplies, EveryReaderTakesItsSeedsWholeAndCutShort) {
    for (const ServerReplies::Reader& reader : ServerReplies::Readers) {
        const fs::path folder = ServerReplies::SourceFolder() / "tests/fuzz/corpus" / reader.Name;
        ASSERT_TRUE(fs::is_directory(folder)) << reader.Name << " has no seeds.";
        for (const auto& seed : fs::directory_iterator(folder)) {
            SCOPED_TRACE(seed.path().string());
            const std::string text = ServerReplies::ReadFile(seed.path());
            reader.Feed(text);
            reader.Feed(std::string_view(text).substr(0, text.size() / 2));
        }
    }
}

} // namespace
} // namespace VORN::Tarnox
