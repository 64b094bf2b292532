#include "platform/Files.h"
#include "platform/Folders.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

/// Gives every test a data folder of its own, new and empty, before its fixture is built, and deletes it once the
/// fixture is gone: what one test writes there is never what the next one reads, whatever ran before it in the process.
class FreshDataFolder : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        _folder.emplace();
        VORN::Platform::Folders::SetPersistent(_folder->Path());
    }
    void OnTestEnd(const testing::TestInfo&) override {
        VORN::Platform::Folders::SetPersistent({});
        _folder.reset();
    }

    std::optional<VORN::Platform::TemporaryFolder> _folder;
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshDataFolder);
    return RUN_ALL_TESTS();
}
